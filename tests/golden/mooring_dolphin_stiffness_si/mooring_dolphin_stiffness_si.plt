    3    2    1                                                                                         Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3a : Number of axial thrusts for conventional analysis
   93            0.4000000E+03  0.1591851E+04                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 1, Thrust 1
  0.2556653E+02  0.2126494E+06  0.1202285E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.5113307E+02  0.2126494E+06  0.2404571E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.7669960E+02  0.2126494E+06  0.3606856E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.1022661E+03  0.2126494E+06  0.4809142E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.1278327E+03  0.2126494E+06  0.6011427E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.1533992E+03  0.2126494E+06  0.7213713E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.1789657E+03  0.2126494E+06  0.8415998E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.2045323E+03  0.2126494E+06  0.9618283E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.2300988E+03  0.2126494E+06  0.1082057E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.2556653E+03  0.2126494E+06  0.1202285E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.2812319E+03  0.2126494E+06  0.1322514E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.3067984E+03  0.2126494E+06  0.1442743E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.3323649E+03  0.2126494E+06  0.1562971E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.3579315E+03  0.2126494E+06  0.1683200E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.3834980E+03  0.2126494E+06  0.1803428E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.4090645E+03  0.2126494E+06  0.1923657E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.4346311E+03  0.2126494E+06  0.2043885E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.4601976E+03  0.2126494E+06  0.2164114E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.4857641E+03  0.2126494E+06  0.2284342E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.5113307E+03  0.2126494E+06  0.2404571E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.5368972E+03  0.2126494E+06  0.2524799E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.5624637E+03  0.2126494E+06  0.2645028E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.5880303E+03  0.2126494E+06  0.2765256E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.6135968E+03  0.2126494E+06  0.2885485E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.6391633E+03  0.2126494E+06  0.3005714E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.6647299E+03  0.2126494E+06  0.3125942E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.6902964E+03  0.2126494E+06  0.3246171E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.7158629E+03  0.2126494E+06  0.3366399E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.7414295E+03  0.2126494E+06  0.3486628E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.7669960E+03  0.2126494E+06  0.3606856E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.7925625E+03  0.2126494E+06  0.3727085E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.8181290E+03  0.2126494E+06  0.3847313E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.8436956E+03  0.2126494E+06  0.3967542E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.8692621E+03  0.2126494E+06  0.4087770E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.8948286E+03  0.2126494E+06  0.4207999E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.9203952E+03  0.2126494E+06  0.4328228E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.9459617E+03  0.2126494E+06  0.4448456E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.9715282E+03  0.2126494E+06  0.4568685E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.9970948E+03  0.2126494E+06  0.4688913E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.1048228E+04  0.2126494E+06  0.4929370E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.1099361E+04  0.2126494E+06  0.5169827E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.1150494E+04  0.2126494E+06  0.5410284E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.1201164E+04  0.2125676E+06  0.5650742E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.1246112E+04  0.2115210E+06  0.5891199E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.1284846E+04  0.2095430E+06  0.6131656E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.1318550E+04  0.2069250E+06  0.6372113E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.1345426E+04  0.2034648E+06  0.6612570E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.1367900E+04  0.1996052E+06  0.6853027E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.1386821E+04  0.1955064E+06  0.7093484E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.1403451E+04  0.1913639E+06  0.7333941E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.1418020E+04  0.1872122E+06  0.7574398E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.1430901E+04  0.1831001E+06  0.7814855E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.1442395E+04  0.1790613E+06  0.8055312E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.1452727E+04  0.1751167E+06  0.8295769E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.1462055E+04  0.1712765E+06  0.8536227E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.1470515E+04  0.1675479E+06  0.8776684E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.1478180E+04  0.1639300E+06  0.9017141E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.1485168E+04  0.1604269E+06  0.9257598E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.1491595E+04  0.1570422E+06  0.9498055E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.1497545E+04  0.1537755E+06  0.9738512E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.1502970E+04  0.1506138E+06  0.9978969E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.1507939E+04  0.1475562E+06  0.1021943E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.1512625E+04  0.1446121E+06  0.1045988E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.1516931E+04  0.1417647E+06  0.1070034E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.1520902E+04  0.1390120E+06  0.1094080E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.1524707E+04  0.1363627E+06  0.1118125E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.1528109E+04  0.1337898E+06  0.1142171E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.1531442E+04  0.1313170E+06  0.1166217E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.1534408E+04  0.1289134E+06  0.1190263E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.1537345E+04  0.1266025E+06  0.1214308E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.1539943E+04  0.1243540E+06  0.1238354E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.1542541E+04  0.1221912E+06  0.1262400E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.1544843E+04  0.1200862E+06  0.1286445E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.1547107E+04  0.1180555E+06  0.1310491E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.1549222E+04  0.1160868E+06  0.1334537E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.1551184E+04  0.1141766E+06  0.1358583E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.1553146E+04  0.1123329E+06  0.1382628E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.1554870E+04  0.1105352E+06  0.1406674E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.1556560E+04  0.1087956E+06  0.1430720E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.1562590E+04  0.1023373E+06  0.1526902E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.1567492E+04  0.9657484E+05  0.1623085E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.1571574E+04  0.9140949E+05  0.1719268E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.1575011E+04  0.8675591E+05  0.1815451E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.1577891E+04  0.8254150E+05  0.1911634E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.1580367E+04  0.7871073E+05  0.2007817E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.1582567E+04  0.7521710E+05  0.2103999E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.1584433E+04  0.7201370E+05  0.2200182E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.1586063E+04  0.6906843E+05  0.2296365E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.1587539E+04  0.6635347E+05  0.2392548E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.1588795E+04  0.6383957E+05  0.2488731E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.1589940E+04  0.6150843E+05  0.2584914E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.1590983E+04  0.5934074E+05  0.2681097E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.1591851E+04  0.5731692E+05  0.2777279E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=93
    0                                                                                                   Line 6 : number of output p-y curves
    2   91    2                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.2427727E-01  0.3000000E+03  0.1500000E+03  0.0000000E+00  0.2126494E+06              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.2224389E-01  0.3308134E+03  0.1487522E+03 -0.1247795E+02  0.2126494E+06              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.2027274E-01  0.3611027E+03  0.1459097E+03 -0.1594701E+02  0.2126494E+06              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.1836951E-01  0.3907270E+03  0.1425058E+03 -0.1809203E+02  0.2126494E+06              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.1653978E-01  0.4195982E+03  0.1388231E+03 -0.1873497E+02  0.2126494E+06              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.1478898E-01  0.4476884E+03  0.1338031E+03 -0.3146516E+02  0.2126494E+06              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.1312239E-01  0.4744864E+03  0.1256399E+03 -0.5016699E+02  0.2126494E+06              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.1154506E-01  0.4992420E+03  0.1135106E+03 -0.7112601E+02  0.2126494E+06              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.1006163E-01  0.5211149E+03  0.9699823E+02 -0.9399741E+02  0.2126494E+06              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.8676223E-02  0.5391888E+03  0.7575473E+02 -0.1184376E+03  0.2126494E+06              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.7392241E-02  0.5524846E+03  0.4951338E+02 -0.1439759E+03  0.2126494E+06              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.6212183E-02  0.5599798E+03  0.1911033E+02 -0.1600546E+03  0.2126494E+06              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.5137459E-02  0.5610306E+03 -0.1396792E+02 -0.1707279E+03  0.2126494E+06              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.4168267E-02  0.5552101E+03 -0.4823632E+02 -0.1719561E+03  0.2126494E+06              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.3303511E-02  0.5424697E+03 -0.8201011E+02 -0.1657818E+03  0.2126494E+06              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.2540795E-02  0.5230571E+03 -0.1136402E+03 -0.1505190E+03  0.2126494E+06              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.1876468E-02  0.4975844E+03 -0.1414526E+03 -0.1276049E+03  0.2126494E+06              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.1305738E-02  0.4669701E+03 -0.1641633E+03 -0.9950281E+02  0.2126494E+06              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.8228468E-03  0.4323405E+03 -0.1809993E+03 -0.6885640E+02  0.2126494E+06              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.4212800E-03  0.3949242E+03 -0.1916907E+03 -0.3805821E+02  0.2126494E+06              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.9399950E-04  0.3559558E+03 -0.1964003E+03 -0.9037383E+01  0.2126494E+06              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01 -0.1663246E-03  0.3165991E+03 -0.1957090E+03  0.1594996E+02  0.2126494E+06              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01 -0.3670955E-03  0.2778566E+03 -0.1906760E+03  0.3438046E+02  0.2126494E+06              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01 -0.5156007E-03  0.2404684E+03 -0.1824839E+03  0.4754056E+02  0.2126494E+06              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01 -0.6188731E-03  0.2049637E+03 -0.1720714E+03  0.5658406E+02  0.2126494E+06              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01 -0.6835912E-03  0.1717070E+03 -0.1601763E+03  0.6236717E+02  0.2126494E+06              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01 -0.7160106E-03  0.1409321E+03 -0.1473863E+03  0.6553323E+02  0.2126494E+06              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01 -0.7219204E-03  0.1127679E+03 -0.1341752E+03  0.6657715E+02  0.2126494E+06              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01 -0.7066181E-03  0.8725824E+02 -0.1209282E+03  0.6589322E+02  0.2126494E+06              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01 -0.6749023E-03  0.6437778E+02 -0.1079579E+03  0.6380963E+02  0.2126494E+06              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01 -0.6310769E-03  0.4404486E+02 -0.9462979E+02  0.6947145E+02  0.2126494E+06              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01 -0.5789665E-03  0.2648749E+02 -0.8007651E+02  0.7606139E+02  0.2126494E+06              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01 -0.5218737E-03  0.1197057E+02 -0.6547122E+02  0.6999155E+02  0.2126494E+06              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01 -0.4625292E-03  0.2524238E+00 -0.5213694E+02  0.6335122E+02  0.2126494E+06              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01 -0.4031372E-03 -0.8931697E+01 -0.4016359E+02  0.5638227E+02  0.2126494E+06              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01 -0.3454254E-03 -0.1585985E+02 -0.2959496E+02  0.4930405E+02  0.2126494E+06              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01 -0.2906968E-03 -0.2081466E+02 -0.2043352E+02  0.4231031E+02  0.2126494E+06              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01 -0.2398835E-03 -0.2407548E+02 -0.1264588E+02  0.3556616E+02  0.2126494E+06              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01 -0.1935988E-03 -0.2591185E+02 -0.6168670E+01  0.2920590E+02  0.2126494E+06              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01 -0.1521883E-03 -0.2657803E+02 -0.9148627E+00  0.2333217E+02  0.2126494E+06              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01 -0.1157772E-03 -0.2630892E+02  0.3220016E+01  0.1801661E+02  0.2126494E+06              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01 -0.8431481E-04 -0.2531717E+02  0.6351865E+01  0.1330187E+02  0.2126494E+06              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01 -0.5761471E-04 -0.2379144E+02  0.8602518E+01  0.9204653E+01  0.2126494E+06              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01 -0.3538984E-04 -0.2189573E+02  0.1009493E+02  0.5719485E+01  0.2126494E+06              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01 -0.1728363E-04 -0.1976960E+02  0.1094917E+02  0.2822897E+01  0.2126494E+06              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01 -0.2896142E-05 -0.1752906E+02  0.1127922E+02  0.4776178E+00  0.2126494E+06              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01  0.8194079E-05 -0.1526810E+02  0.1119114E+02 -0.1358445E+01  0.2126494E+06              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01  0.1641232E-04 -0.1306033E+02  0.1078196E+02 -0.2733336E+01  0.2126494E+06              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01  0.2217388E-04 -0.1096091E+02  0.1013746E+02 -0.3711633E+01  0.2126494E+06              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01  0.2587366E-04 -0.9009130E+01  0.9330825E+01 -0.4354750E+01  0.2126494E+06              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02  0.2787879E-04 -0.7230862E+01  0.8423387E+01 -0.4719631E+01  0.2126494E+06              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02  0.2852378E-04 -0.5640835E+01  0.7465593E+01 -0.4858304E+01  0.2126494E+06              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02  0.2810771E-04 -0.4244716E+01  0.6498001E+01 -0.4817619E+01  0.2126494E+06              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02  0.2689319E-04 -0.3040982E+01  0.5552323E+01 -0.4639162E+01  0.2126494E+06              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02  0.2510666E-04 -0.2022586E+01  0.4652478E+01 -0.4359285E+01  0.2126494E+06              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02  0.2293967E-04 -0.1178409E+01  0.3815625E+01 -0.4009251E+01  0.2126494E+06              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02  0.2055102E-04 -0.4945140E+00  0.3053153E+01 -0.3615469E+01  0.2126494E+06              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02  0.1806935E-04  0.4479980E-01  0.2371626E+01 -0.3199795E+01  0.2126494E+06              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02  0.1559611E-04  0.4561185E+00  0.1773658E+01 -0.2779891E+01  0.2126494E+06              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02  0.1320866E-04  0.7562072E+00  0.1258707E+01 -0.2369619E+01  0.2126494E+06              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02  0.1096346E-04  0.9614542E+00  0.8237988E+00 -0.1979459E+01  0.2126494E+06              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02  0.8899113E-05  0.1087451E+01  0.4641596E+00 -0.1616933E+01  0.2126494E+06              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02  0.7039317E-05  0.1148688E+01  0.1737635E+00 -0.1287028E+01  0.2126494E+06              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02  0.5395593E-05  0.1158357E+01 -0.5419900E-01 -0.9925969E+00  0.2126494E+06              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02  0.3969760E-05  0.1128236E+01 -0.2269335E+00 -0.7347485E+00  0.2126494E+06              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02  0.2756151E-05  0.1068640E+01 -0.3517280E+00 -0.5131961E+00  0.2126494E+06              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02  0.1743556E-05  0.9884352E+00 -0.4357055E+00 -0.3265793E+00  0.2126494E+06              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02  0.9168890E-06  0.8950931E+00 -0.4856381E+00 -0.1727467E+00  0.2126494E+06              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02  0.2585917E-06  0.7947739E+00 -0.5078131E+00 -0.4900246E-01  0.2126494E+06              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.2502063E-06  0.6924348E+00 -0.5079453E+00  0.4767991E-01  0.2126494E+06              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02 -0.6287552E-06  0.5919507E+00 -0.4911297E+00  0.1204763E+00  0.2126494E+06              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02 -0.8959564E-06  0.4962412E+00 -0.4618202E+00  0.1726185E+00  0.2126494E+06              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.1069813E-05  0.4073991E+00 -0.4238339E+00  0.2072452E+00  0.2126494E+06              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02 -0.1167037E-05  0.3268161E+00 -0.3803777E+00  0.2273167E+00  0.2126494E+06              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02 -0.1202786E-05  0.2553012E+00 -0.3340902E+00  0.2355582E+00  0.2126494E+06              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02 -0.1190511E-05  0.1931894E+00 -0.2870921E+00  0.2344222E+00  0.2126494E+06              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02 -0.1141897E-05  0.1404400E+00 -0.2410432E+00  0.2260675E+00  0.2126494E+06              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02 -0.1066867E-05  0.9672267E-01 -0.1972012E+00  0.2123523E+00  0.2126494E+06              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02 -0.9736418E-06  0.6149219E-01 -0.1564823E+00  0.1948370E+00  0.2126494E+06              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02 -0.8688501E-06  0.3405056E-01 -0.1195190E+00  0.1747959E+00  0.2126494E+06              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02 -0.7576535E-06  0.1359821E-01 -0.8671583E-01  0.1532355E+00  0.2126494E+06              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02 -0.6438989E-06 -0.7257517E-03 -0.5830054E-01  0.1309174E+00  0.2126494E+06              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02 -0.5302809E-06 -0.9812960E-02 -0.3437043E-01  0.1083838E+00  0.2126494E+06              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02 -0.4185088E-06 -0.1456408E-01 -0.1493341E-01  0.8598641E-01  0.2126494E+06              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02 -0.3094762E-06 -0.1587465E-01  0.5680182E-04  0.6391568E-01  0.2126494E+06              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02 -0.2034297E-06 -0.1462739E-01  0.1067153E-01  0.4223160E-01  0.2126494E+06              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02 -0.1001346E-06 -0.1168977E-01  0.1698417E-01  0.2089482E-01  0.2126494E+06              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02  0.9616297E-09 -0.7915478E-02  0.1905349E-01 -0.2016890E-03  0.2126494E+06              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02  0.1005689E-06 -0.4148657E-02  0.1691336E-01 -0.2119959E-01  0.2126494E+06              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02  0.1993958E-06 -0.1229508E-02  0.1056907E-01 -0.4224333E-01  0.2126494E+06              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.2979914E-06  0.0000000E+00  0.0000000E+00 -0.6344732E-01  0.2126494E+06              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.1300967E-01  0.9000000E+02  0.1800000E+03  0.0000000E+00  0.2126494E+06              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.1187485E-01  0.1264539E+03  0.1787522E+03 -0.1247802E+02  0.2126494E+06              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.1076381E-01  0.1623992E+03  0.1752856E+03 -0.2218753E+02  0.2126494E+06              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.9683324E-02  0.1974448E+03  0.1691506E+03 -0.3916265E+02  0.2126494E+06              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.8639976E-02  0.2309090E+03  0.1594654E+03 -0.5768928E+02  0.2126494E+06              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.7640062E-02  0.2620483E+03  0.1460291E+03 -0.7667423E+02  0.2126494E+06              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.6689440E-02  0.2901009E+03  0.1286794E+03 -0.9682249E+02  0.2126494E+06              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.5793387E-02  0.3142587E+03  0.1070854E+03 -0.1191174E+03  0.2126494E+06              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.4956447E-02  0.3336282E+03  0.8141358E+02 -0.1376010E+03  0.2126494E+06              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.4182264E-02  0.3474686E+03  0.5250844E+02 -0.1514504E+03  0.2126494E+06              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.3473440E-02  0.3552248E+03  0.2129731E+02 -0.1606609E+03  0.2126494E+06              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.2831436E-02  0.3565278E+03 -0.9986592E+01 -0.1521782E+03  0.2126494E+06              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.2256495E-02  0.3517169E+03 -0.3893646E+02 -0.1373204E+03  0.2126494E+06              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.1747713E-02  0.3413868E+03 -0.6449806E+02 -0.1182956E+03  0.2126494E+06              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.1303147E-02  0.3262991E+03 -0.8598419E+02 -0.9656573E+02  0.2126494E+06              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.9199593E-03  0.3073242E+03 -0.1030016E+03 -0.7360809E+02  0.2126494E+06              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.5945799E-03  0.2853819E+03 -0.1154378E+03 -0.5075437E+02  0.2126494E+06              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.3228817E-03  0.2613879E+03 -0.1234232E+03 -0.2909952E+02  0.2126494E+06              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.1003513E-03  0.2362103E+03 -0.1272795E+03 -0.9463011E+01  0.2126494E+06              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01 -0.7774723E-04  0.2106363E+03 -0.1274832E+03  0.7426115E+01  0.2126494E+06              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01 -0.2162244E-03  0.1853436E+03 -0.1247022E+03  0.2038360E+02  0.2126494E+06              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01 -0.3198379E-03  0.1608523E+03 -0.1196721E+03  0.2991749E+02  0.2126494E+06              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01 -0.3931946E-03  0.1375456E+03 -0.1130136E+03  0.3666745E+02  0.2126494E+06              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01 -0.4406786E-03  0.1156952E+03 -0.1052329E+03  0.4113962E+02  0.2126494E+06              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01 -0.4663999E-03  0.9548173E+02 -0.9674491E+02  0.4373992E+02  0.2126494E+06              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01 -0.4741608E-03  0.7701065E+02 -0.8789089E+02  0.4480028E+02  0.2126494E+06              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01 -0.4674358E-03  0.6032578E+02 -0.7895101E+02  0.4459852E+02  0.2126494E+06              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01 -0.4493634E-03  0.4542032E+02 -0.7015384E+02  0.4337317E+02  0.2126494E+06              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01 -0.4227472E-03  0.3224637E+02 -0.6168313E+02  0.4133396E+02  0.2126494E+06              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01 -0.3900654E-03  0.2072335E+02 -0.5368283E+02  0.3866904E+02  0.2126494E+06              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01 -0.3534855E-03  0.1074553E+02 -0.4570837E+02  0.4107560E+02  0.2126494E+06              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01 -0.3148843E-03  0.2409930E+01 -0.3719931E+02  0.4401497E+02  0.2126494E+06              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01 -0.2758298E-03 -0.4165255E+01 -0.2887978E+02  0.3918035E+02  0.2126494E+06              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01 -0.2375588E-03 -0.9172912E+01 -0.2153361E+02  0.3428132E+02  0.2126494E+06              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01 -0.2010132E-03 -0.1280863E+02 -0.1515997E+02  0.2945509E+02  0.2126494E+06              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01 -0.1668770E-03 -0.1526517E+02 -0.9733003E+01  0.2481458E+02  0.2126494E+06              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01 -0.1356122E-03 -0.1672799E+02 -0.5206668E+01  0.2044877E+02  0.2126494E+06              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01 -0.1074940E-03 -0.1737159E+02 -0.1519422E+01  0.1642369E+02  0.2126494E+06              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01 -0.8264346E-04 -0.1735694E+02  0.1401343E+01  0.1278395E+02  0.2126494E+06              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01 -0.6105779E-04 -0.1682963E+02  0.3635222E+01  0.9554836E+01  0.2126494E+06              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01 -0.4263784E-04 -0.1591886E+02  0.5265188E+01  0.6744825E+01  0.2126494E+06              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01 -0.2721226E-04 -0.1473709E+02  0.6374501E+01  0.4348309E+01  0.2126494E+06              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01 -0.1455878E-04 -0.1338029E+02  0.7044172E+01  0.2348395E+01  0.2126494E+06              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01 -0.4422170E-05 -0.1192854E+02  0.7350974E+01  0.7196288E+00  0.2126494E+06              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01  0.3470645E-05 -0.1044711E+02  0.7366077E+01 -0.5685966E+00  0.2126494E+06              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.9398327E-05 -0.8987638E+01  0.7154449E+01 -0.1547688E+01  0.2126494E+06              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01  0.1363541E-04 -0.7589397E+01  0.6773901E+01 -0.2257795E+01  0.2126494E+06              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01  0.1644490E-04 -0.6280897E+01  0.6274247E+01 -0.2738742E+01  0.2126494E+06              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01  0.1807294E-04 -0.5081473E+01  0.5697578E+01 -0.3027949E+01  0.2126494E+06              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01  0.1874513E-04 -0.4002785E+01  0.5078786E+01 -0.3159974E+01  0.2126494E+06              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02  0.1866439E-04 -0.3050195E+01  0.4446168E+01 -0.3166208E+01  0.2126494E+06              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02  0.1800990E-04 -0.2224024E+01  0.3822074E+01 -0.3074724E+01  0.2126494E+06              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02  0.1693706E-04 -0.1520675E+01  0.3223580E+01 -0.2910220E+01  0.2126494E+06              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02  0.1557818E-04 -0.9336196E+00  0.2663151E+01 -0.2694067E+01  0.2126494E+06              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02  0.1404369E-04 -0.4542569E+00  0.2149302E+01 -0.2444428E+01  0.2126494E+06              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02  0.1242374E-04 -0.7263718E-01  0.1687216E+01 -0.2176433E+01  0.2126494E+06              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02  0.1079014E-04  0.2219307E+00  0.1279332E+01 -0.1902399E+01  0.2126494E+06              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02  0.9198275E-05  0.4403860E+00  0.9258838E+00 -0.1632087E+01  0.2126494E+06              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02  0.7689251E-05  0.5935246E+00  0.6253786E+00 -0.1372965E+01  0.2126494E+06              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02  0.6291872E-05  0.6917000E+00  0.3750328E+00 -0.1130492E+01  0.2126494E+06              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02  0.5024603E-05  0.7446036E+00  0.1711442E+00 -0.9083936E+00  0.2126494E+06              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02  0.3897396E-05  0.7611155E+00  0.9411947E-02 -0.7089292E+00  0.2126494E+06              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02  0.2913358E-05  0.7492129E+00 -0.1147960E+00 -0.5331501E+00  0.2126494E+06              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02  0.2070248E-05  0.7159279E+00 -0.2062243E+00 -0.3811335E+00  0.2126494E+06              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02  0.1361807E-05  0.6673438E+00 -0.2695575E+00 -0.2521981E+00  0.2126494E+06              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02  0.7788956E-06  0.6086215E+00 -0.3092867E+00 -0.1450943E+00  0.2126494E+06              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02  0.3104674E-06  0.5440496E+00 -0.3296133E+00 -0.5817106E-01  0.2126494E+06              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02 -0.5562350E-07  0.4771100E+00 -0.3343822E+00  0.1048177E-01  0.2126494E+06              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02 -0.3319685E-06  0.4105537E+00 -0.3270434E+00  0.6290616E-01  0.2126494E+06              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.5310872E-06  0.3464828E+00 -0.3106329E+00  0.1011989E+00  0.2126494E+06              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02 -0.6650314E-06  0.2864337E+00 -0.2877704E+00  0.1274262E+00  0.2126494E+06              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02 -0.7450966E-06  0.2314602E+00 -0.2606720E+00  0.1435580E+00  0.2126494E+06              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.7816233E-06  0.1822116E+00 -0.2311735E+00  0.1514265E+00  0.2126494E+06              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02 -0.7838756E-06  0.1390063E+00 -0.2007612E+00  0.1526971E+00  0.2126494E+06              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02 -0.7599803E-06  0.1018985E+00 -0.1706062E+00  0.1488522E+00  0.2126494E+06              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02 -0.7169177E-06  0.7073705E-01 -0.1416028E+00  0.1411823E+00  0.2126494E+06              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02 -0.6605491E-06  0.4521759E-01 -0.1144059E+00  0.1307864E+00  0.2126494E+06              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02 -0.5956750E-06  0.2492618E-01 -0.8946954E-01  0.1185774E+00  0.2126494E+06              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02 -0.5261123E-06  0.9375999E-02 -0.6708264E-01  0.1052916E+00  0.2126494E+06              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02 -0.4547858E-06 -0.1963227E-02 -0.4740322E-01  0.9150254E-01  0.2126494E+06              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02 -0.3838287E-06 -0.9642204E-02 -0.3048939E-01  0.7763584E-01  0.2126494E+06              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02 -0.3146853E-06 -0.1421502E-01 -0.1632716E-01  0.6398640E-01  0.2126494E+06              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02 -0.2482157E-06 -0.1622731E-01 -0.4854937E-02  0.5073584E-01  0.2126494E+06              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02 -0.1847986E-06 -0.1620895E-01  0.4015699E-02  0.3797051E-01  0.2126494E+06              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02 -0.1244304E-06 -0.1467055E-01  0.1038270E-01  0.2569950E-01  0.2126494E+06              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02 -0.6682185E-07 -0.1210306E-01  0.1433990E-01  0.1387251E-01  0.2126494E+06              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02 -0.1148987E-07 -0.8979764E-02  0.1596691E-01  0.2397609E-02  0.2126494E+06              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02  0.4215298E-07 -0.5759887E-02  0.1532258E-01 -0.8840946E-02  0.2126494E+06              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02  0.9471238E-07 -0.2893214E-02  0.1244198E-01 -0.1996508E-01  0.2126494E+06              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02  0.1467276E-06 -0.8249265E-03  0.7336910E-02 -0.3108557E-01  0.2126494E+06              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.1985876E-06  0.0000000E+00  0.0000000E+00 -0.4228352E-01  0.2126494E+06              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.1500000E+03  0.2427727E-01  0.5610306E+03 -0.1964003E+03 -0.1030796E-01                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
  0.1800000E+03  0.1300967E-01  0.3565278E+03  0.1800000E+03 -0.5716436E-02                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
    5                                                                                                   Line 14: Number of stiffness matrix K-values computed
  0.3000000E+02 -0.3446941E+02  0.1005447E+06  0.1160181E+06  0.1155239E+06  0.2291938E+06  0.2983746E-03 -0.2617872E-03  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.6000000E+02 -0.6971043E+02  0.9794502E+05  0.1148538E+06  0.1137965E+06  0.2280985E+06  0.6125886E-03 -0.5260886E-03  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.9000000E+02 -0.1063380E+03  0.9466364E+05  0.1136659E+06  0.1118483E+06  0.2269752E+06  0.9507346E-03 -0.7930380E-03  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.1200000E+03 -0.1444213E+03  0.9119837E+05  0.1124532E+06  0.1097582E+06  0.2258224E+06  0.1315813E-02 -0.1062782E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.1500000E+03 -0.1842441E+03  0.8751559E+05  0.1112140E+06  0.1074949E+06  0.2246382E+06  0.1713980E-02 -0.1335481E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
    0    8    1                                                                                         Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type
    1    2  0.5000000E-02 -0.4512082E+03 -0.4512082E+03  0.3159750E+03  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)
    2    2  0.1033333E+00 -0.1232286E+04 -0.1232286E+04  0.2810360E+03  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)
    3    2  0.1608546E+00 -0.1426497E+04 -0.1426497E+04  0.2899841E+03  0.0000000E+00  0.1320000E+02    Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)
    4    2  0.2016667E+00 -0.1519574E+04 -0.1519574E+04  0.2957258E+03  0.0000000E+00  0.1400000E+02    Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)
    5    2  0.2333229E+00 -0.1561141E+04 -0.1561141E+04  0.2984804E+03  0.0000000E+00  0.1460000E+02    Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)
    6    2  0.2591880E+00 -0.1578988E+04 -0.1578988E+04  0.2995822E+03  0.0000000E+00  0.1500000E+02    Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)
    7    2  0.2810566E+00 -0.1587090E+04 -0.1587090E+04  0.2996737E+03  0.0000000E+00  0.1540000E+02    Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)
    8    2  0.3000000E+00 -0.1590857E+04 -0.1590857E+04  0.2985562E+03  0.0000000E+00  0.1580000E+02    Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
