    3    2    0                                                                                         Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F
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
  0.0000000E+00  0.5921905E-02  0.5072210E-10  0.1500000E+03  0.0000000E+00  0.2126494E+06              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.5388153E-02  0.3025283E+02  0.1478379E+03 -0.2545419E+02  0.2126494E+06              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.4860093E-02  0.5955989E+02  0.1413117E+03 -0.4340813E+02  0.2126494E+06              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.4343236E-02  0.8719547E+02  0.1309007E+03 -0.6403553E+02  0.2126494E+06              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.3842780E-02  0.1123271E+03  0.1167028E+03 -0.8100914E+02  0.2126494E+06              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.3363454E-02  0.1342685E+03  0.9953806E+02 -0.9343876E+02  0.2126494E+06              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.2909384E-02  0.1525157E+03  0.8028820E+02 -0.1015932E+03  0.2126494E+06              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.2484003E-02  0.1667356E+03  0.5977426E+02 -0.1058129E+03  0.2126494E+06              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.2089985E-02  0.1767531E+03  0.3876104E+02 -0.1063193E+03  0.2126494E+06              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.1729215E-02  0.1825419E+03  0.1796142E+02 -0.1034103E+03  0.2126494E+06              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.1402782E-02  0.1842126E+03 -0.1989440E+01 -0.9756496E+02  0.2126494E+06              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.1110999E-02  0.1819934E+03 -0.1989750E+02 -0.8271562E+02  0.2126494E+06              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.8534502E-03  0.1764733E+03 -0.3478551E+02 -0.6709782E+02  0.2126494E+06              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.6290964E-03  0.1682720E+03 -0.4661664E+02 -0.5188014E+02  0.2126494E+06              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.4363951E-03  0.1579935E+03 -0.5551682E+02 -0.3752172E+02  0.2126494E+06              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.2734129E-03  0.1462075E+03 -0.6169162E+02 -0.2437627E+02  0.2126494E+06              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.1379327E-03  0.1334362E+03 -0.6539652E+02 -0.1268933E+02  0.2126494E+06              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.2755224E-04  0.1201473E+03 -0.6692587E+02 -0.2604162E+01  0.2126494E+06              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01 -0.6022813E-04  0.1067451E+03 -0.6661469E+02  0.5715947E+01  0.2126494E+06              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01 -0.1279294E-03  0.9356358E+02 -0.6483094E+02  0.1212155E+02  0.2126494E+06              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01 -0.1780311E-03  0.8085987E+02 -0.6193009E+02  0.1688693E+02  0.2126494E+06              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01 -0.2129228E-03  0.6882554E+02 -0.5821483E+02  0.2026568E+02  0.2126494E+06              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01 -0.2348683E-03  0.5759667E+02 -0.5394068E+02  0.2247585E+02  0.2126494E+06              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01 -0.2459796E-03  0.4726250E+02 -0.4932243E+02  0.2370659E+02  0.2126494E+06              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01 -0.2482007E-03  0.3787303E+02 -0.4453941E+02  0.2412366E+02  0.2126494E+06              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01 -0.2432978E-03  0.2944566E+02 -0.3973969E+02  0.2387353E+02  0.2126494E+06              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01 -0.2328560E-03  0.2197102E+02 -0.3504367E+02  0.2308665E+02  0.2126494E+06              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01 -0.2182814E-03  0.1541818E+02 -0.3054703E+02  0.2187977E+02  0.2126494E+06              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01 -0.2008067E-03  0.9739384E+01 -0.2632329E+02  0.2035762E+02  0.2126494E+06              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01 -0.1814999E-03  0.4874155E+01 -0.2242611E+02  0.1861415E+02  0.2126494E+06              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01 -0.1612763E-03  0.7531263E+00 -0.1862089E+02  0.1943803E+02  0.2126494E+06              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01 -0.1409110E-03 -0.2590438E+01 -0.1462754E+02  0.2049556E+02  0.2126494E+06              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01 -0.1210330E-03 -0.5113985E+01 -0.1079709E+02  0.1780889E+02  0.2126494E+06              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01 -0.1021169E-03 -0.6924792E+01 -0.7496603E+01  0.1519598E+02  0.2126494E+06              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01 -0.8450345E-04 -0.8127239E+01 -0.4705698E+01  0.1271308E+02  0.2126494E+06              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01 -0.6841872E-04 -0.8820550E+01 -0.2394175E+01  0.1040215E+02  0.2126494E+06              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01 -0.5399317E-04 -0.9097112E+01 -0.5247314E+00  0.8292281E+01  0.2126494E+06              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01 -0.4127881E-04 -0.9041299E+01  0.9446156E+00  0.6401188E+01  0.2126494E+06              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01 -0.3026514E-04 -0.8728757E+01  0.2058417E+01  0.4736829E+01  0.2126494E+06              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01 -0.2089338E-04 -0.8226086E+01  0.2862003E+01  0.3299022E+01  0.2126494E+06              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01 -0.1306898E-04 -0.7590835E+01  0.3400008E+01  0.2081035E+01  0.2126494E+06              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01 -0.6672427E-05 -0.6871771E+01  0.3715221E+01  0.1071088E+01  0.2126494E+06              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01 -0.1568480E-05 -0.6109347E+01  0.3847703E+01  0.2537345E+00  0.2126494E+06              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01  0.2386281E-05 -0.5336314E+01  0.3834226E+01 -0.3885000E+00  0.2126494E+06              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01  0.5337266E-05 -0.4578419E+01  0.3707972E+01 -0.8740429E+00  0.2126494E+06              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.7427036E-05 -0.3855141E+01  0.3498208E+01 -0.1223598E+01  0.2126494E+06              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01  0.8791642E-05 -0.3180517E+01  0.3230116E+01 -0.1457318E+01  0.2126494E+06              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01  0.9557984E-05 -0.2563947E+01  0.2924961E+01 -0.1594232E+01  0.2126494E+06              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01  0.9842040E-05 -0.2010953E+01  0.2600342E+01 -0.1651964E+01  0.2126494E+06              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01  0.9747829E-05 -0.1523886E+01  0.2270491E+01 -0.1646540E+01  0.2126494E+06              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02  0.9366971E-05 -0.1102566E+01  0.1946608E+01 -0.1592294E+01  0.2126494E+06              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02  0.8778717E-05 -0.7448552E+00  0.1637197E+01 -0.1501820E+01  0.2126494E+06              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02  0.8050353E-05 -0.4471609E+00  0.1348415E+01 -0.1385994E+01  0.2126494E+06              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02  0.7237877E-05 -0.2048728E+00  0.1084413E+01 -0.1254032E+01  0.2126494E+06              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02  0.6386864E-05 -0.1273047E-01  0.8476510E+00 -0.1113585E+01  0.2126494E+06              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02  0.5533456E-05  0.1348694E+00  0.6392069E+00 -0.9708557E+00  0.2126494E+06              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02  0.4705417E-05  0.2436249E+00  0.4590482E+00 -0.8307311E+00  0.2126494E+06              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02  0.3923205E-05  0.3191328E+00  0.3062824E+00 -0.6969269E+00  0.2126494E+06              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02  0.3201023E-05  0.3667396E+00  0.1793764E+00 -0.5721337E+00  0.2126494E+06              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02  0.2547826E-05  0.3914335E+00  0.7634681E-01 -0.4581618E+00  0.2126494E+06              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02  0.1968258E-05  0.3977714E+00 -0.5077520E-02 -0.3560815E+00  0.2126494E+06              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02  0.1463513E-05  0.3898362E+00 -0.6732110E-01 -0.2663543E+00  0.2126494E+06              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02  0.1032097E-05  0.3712175E+00 -0.1128520E+00 -0.1889546E+00  0.2126494E+06              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02  0.6705076E-06  0.3450126E+00 -0.1440954E+00 -0.1234791E+00  0.2126494E+06              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02  0.3738165E-06  0.3138426E+00 -0.1633676E+00 -0.6924365E-01  0.2126494E+06              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02  0.1361602E-06  0.2798793E+00 -0.1728288E+00 -0.2536783E-01  0.2126494E+06              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02 -0.4885007E-07  0.2448802E+00 -0.1744502E+00  0.9153379E-02  0.2126494E+06              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02 -0.1877976E-06  0.2102288E+00 -0.1699961E+00  0.3538779E-01  0.2126494E+06              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02 -0.2872005E-06  0.1769771E+00 -0.1610150E+00  0.5442341E-01  0.2126494E+06              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.3533134E-06  0.1458890E+00 -0.1488400E+00  0.6732671E-01  0.2126494E+06              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02 -0.3919842E-06  0.1174830E+00 -0.1345961E+00  0.7511238E-01  0.2126494E+06              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02 -0.4085561E-06  0.9207265E-01 -0.1192126E+00  0.7872255E-01  0.2126494E+06              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.4078088E-06  0.6980428E-01 -0.1034391E+00  0.7901271E-01  0.2126494E+06              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02 -0.3939312E-06  0.5069118E-01 -0.8786343E-01  0.7674353E-01  0.2126494E+06              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02 -0.3705184E-06  0.3464400E-01 -0.7293136E-01  0.7257719E-01  0.2126494E+06              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02 -0.3405889E-06  0.2149730E-01 -0.5896588E-01  0.6707763E-01  0.2126494E+06              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02 -0.3066158E-06  0.1103208E-01 -0.4618675E-01  0.6071362E-01  0.2126494E+06              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02 -0.2705675E-06  0.2994586E-02 -0.3472898E-01  0.5386409E-01  0.2126494E+06              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02 -0.2339558E-06 -0.2888572E-02 -0.2466007E-01  0.4682497E-01  0.2126494E+06              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02 -0.1978876E-06 -0.6898515E-02 -0.1599587E-01  0.3981709E-01  0.2126494E+06              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02 -0.1631169E-06 -0.9315255E-02 -0.8714680E-02  0.3299478E-01  0.2126494E+06              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02 -0.1300985E-06 -0.1041150E-01 -0.2769740E-02  0.2645462E-01  0.2126494E+06              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02 -0.9903857E-07 -0.1044878E-01  0.1900159E-02  0.2024437E-01  0.2126494E+06              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02 -0.6994405E-07 -0.9675501E-02  0.5361771E-02  0.1437175E-01  0.2126494E+06              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02 -0.4266951E-07 -0.8326622E-02  0.7680246E-02  0.8812997E-02  0.2126494E+06              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02 -0.1696124E-07 -0.6624596E-02  0.8913672E-02  0.3521267E-02  0.2126494E+06              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02  0.7500920E-08 -0.4781221E-02  0.9109276E-02 -0.1565230E-02  0.2126494E+06              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02  0.3106372E-07 -0.3000096E-02  0.8301237E-02 -0.6515159E-02  0.2126494E+06              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02  0.5406220E-07 -0.1479351E-02  0.6510096E-02 -0.1139625E-01  0.2126494E+06              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02  0.7678240E-07 -0.4143450E-03  0.3743740E-02 -0.1626731E-01  0.2126494E+06              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.9942467E-07  0.0000000E+00  0.0000000E+00 -0.2117010E-01  0.2126494E+06              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.1343429E-01  0.9000000E+02  0.1800000E+03  0.0000000E+00  0.2126494E+06              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.1227346E-01  0.1265037E+03  0.1791355E+03 -0.1247806E+02  0.2126494E+06              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.1113643E-01  0.1625734E+03  0.1761629E+03 -0.2084848E+02  0.2126494E+06              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.1002997E-01  0.1978662E+03  0.1706509E+03 -0.3760486E+02  0.2126494E+06              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.8960742E-02  0.2317040E+03  0.1616014E+03 -0.5595606E+02  0.2126494E+06              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.7935093E-02  0.2633447E+03  0.1488049E+03 -0.7480898E+02  0.2126494E+06              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.6958980E-02  0.2920267E+03  0.1320906E+03 -0.9486825E+02  0.2126494E+06              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.6037798E-02  0.3169399E+03  0.1111730E+03 -0.1165743E+03  0.2126494E+06              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.5176233E-02  0.3372089E+03  0.8599386E+02 -0.1372167E+03  0.2126494E+06              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.4378099E-02  0.3520013E+03  0.5725435E+02 -0.1519118E+03  0.2126494E+06              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.3646177E-02  0.3607227E+03  0.2595671E+02 -0.1625313E+03  0.2126494E+06              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.2982108E-02  0.3629424E+03 -0.5716984E+01 -0.1554056E+03  0.2126494E+06              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.2386310E-02  0.3589399E+03 -0.3532282E+02 -0.1415861E+03  0.2126494E+06              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.1858029E-02  0.3492629E+03 -0.6173485E+02 -0.1232009E+03  0.2126494E+06              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.1395445E-02  0.3346423E+03 -0.8418595E+02 -0.1017101E+03  0.2126494E+06              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.9958093E-03  0.3159334E+03 -0.1022059E+03 -0.7863926E+02  0.2126494E+06              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.6556011E-03  0.2940558E+03 -0.1156075E+03 -0.5539338E+02  0.2126494E+06              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.3707058E-03  0.2699404E+03 -0.1244618E+03 -0.3314927E+02  0.2126494E+06              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.1365871E-03  0.2444787E+03 -0.1290572E+03 -0.1280540E+02  0.2126494E+06              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01 -0.5154446E-04  0.2184865E+03 -0.1298434E+03  0.4943953E+01  0.2126494E+06              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01 -0.1985780E-03  0.1926755E+03 -0.1274716E+03  0.1877352E+02  0.2126494E+06              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01 -0.3093688E-03  0.1676009E+03 -0.1226955E+03  0.2898768E+02  0.2126494E+06              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01 -0.3886333E-03  0.1436733E+03 -0.1161698E+03  0.3626924E+02  0.2126494E+06              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01 -0.4408724E-03  0.1211856E+03 -0.1084272E+03  0.4115639E+02  0.2126494E+06              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01 -0.4703162E-03  0.1003351E+03 -0.9990374E+02  0.4407863E+02  0.2126494E+06              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01 -0.4808866E-03  0.8124012E+02 -0.9095736E+02  0.4538519E+02  0.2126494E+06              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01 -0.4761755E-03  0.6395447E+02 -0.8188216E+02  0.4536674E+02  0.2126494E+06              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01 -0.4594344E-03  0.4847868E+02 -0.7291834E+02  0.4427153E+02  0.2126494E+06              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01 -0.4335742E-03  0.3477009E+02 -0.6425949E+02  0.4231699E+02  0.2126494E+06              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01 -0.4011738E-03  0.2275158E+02 -0.5605801E+02  0.3969774E+02  0.2126494E+06              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01 -0.3644937E-03  0.1231926E+02 -0.4786171E+02  0.4226529E+02  0.2126494E+06              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01 -0.3254963E-03  0.3576622E+01 -0.3909649E+02  0.4538686E+02  0.2126494E+06              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01 -0.2858261E-03 -0.3350808E+01 -0.3050710E+02  0.4050704E+02  0.2126494E+06              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01 -0.2467862E-03 -0.8657704E+01 -0.2290262E+02  0.3553777E+02  0.2126494E+06              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01 -0.2093749E-03 -0.1254244E+02 -0.1628665E+02  0.3062196E+02  0.2126494E+06              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01 -0.1743228E-03 -0.1520135E+02 -0.1063665E+02  0.2587802E+02  0.2126494E+06              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01 -0.1421302E-03 -0.1682400E+02 -0.5908841E+01  0.2140007E+02  0.2126494E+06              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01 -0.1131022E-03 -0.1758937E+02 -0.2042959E+01  0.1725875E+02  0.2126494E+06              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01 -0.8738282E-04 -0.1766308E+02  0.1033186E+01  0.1350270E+02  0.2126494E+06              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01 -0.6498592E-04 -0.1719535E+02  0.3399517E+01  0.1016060E+02  0.2126494E+06              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01 -0.4582351E-04 -0.1631989E+02  0.5139938E+01  0.7243607E+01  0.2126494E+06              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01 -0.2973092E-04 -0.1515347E+02  0.6339109E+01  0.4748105E+01  0.2126494E+06              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01 -0.1648874E-04 -0.1379599E+02  0.7079776E+01  0.2658565E+01  0.2126494E+06              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01 -0.5841637E-05 -0.1233112E+02  0.7440665E+01  0.9503216E+00  0.2126494E+06              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01  0.2485951E-05 -0.1082731E+02  0.7494961E+01 -0.4073631E+00  0.2126494E+06              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.8776889E-05 -0.9338981E+01  0.7309669E+01 -0.1445551E+01  0.2126494E+06              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01  0.1331114E-04 -0.7907772E+01  0.6944688E+01 -0.2204260E+01  0.2126494E+06              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01  0.1635791E-04 -0.6564138E+01  0.6451831E+01 -0.2724307E+01  0.2126494E+06              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01  0.1816995E-04 -0.5328983E+01  0.5874987E+01 -0.3044137E+01  0.2126494E+06              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01  0.1897959E-04 -0.4215192E+01  0.5250640E+01 -0.3199330E+01  0.2126494E+06              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02  0.1899634E-04 -0.3229057E+01  0.4608479E+01 -0.3222281E+01  0.2126494E+06              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02  0.1840569E-04 -0.2371571E+01  0.3972049E+01 -0.3142019E+01  0.2126494E+06              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02  0.1736895E-04 -0.1639586E+01  0.3359433E+01 -0.2984142E+01  0.2126494E+06              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02  0.1602379E-04 -0.1026845E+01  0.2783933E+01 -0.2770856E+01  0.2126494E+06              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02  0.1448549E-04 -0.5248598E+00  0.2254740E+01 -0.2521080E+01  0.2126494E+06              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02  0.1284845E-04 -0.1236786E+00  0.1777570E+01 -0.2250622E+01  0.2126494E+06              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02  0.1118815E-04  0.1874870E+00  0.1355268E+01 -0.1972398E+01  0.2126494E+06              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02  0.9563117E-05  0.4197425E+00  0.9883593E+00 -0.1696685E+01  0.2126494E+06              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02  0.8017038E-05  0.5840991E+00  0.6755519E+00 -0.1431389E+01  0.2126494E+06              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02  0.6580831E-05  0.6911562E+00  0.4141794E+00 -0.1182335E+01  0.2126494E+06              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02  0.5274632E-05  0.7508679E+00  0.2005916E+00 -0.9535431E+00  0.2126494E+06              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02  0.4109673E-05  0.7723813E+00  0.3048662E-01 -0.7475067E+00  0.2126494E+06              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02  0.3090002E-05  0.7639364E+00 -0.1008094E+00 -0.5654540E+00  0.2126494E+06              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02  0.2214029E-05  0.7328158E+00 -0.1981139E+00 -0.4075905E+00  0.2126494E+06              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02  0.1475901E-05  0.6853364E+00 -0.2662050E+00 -0.2733206E+00  0.2126494E+06              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02  0.8666872E-06  0.6268727E+00 -0.3096816E+00 -0.1614452E+00  0.2126494E+06              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02  0.3753899E-06  0.5619040E+00 -0.3328595E+00 -0.7033432E-01  0.2126494E+06              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02 -0.1021158E-07  0.4940797E+00 -0.3397005E+00  0.1924303E-02  0.2126494E+06              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02 -0.3028752E-06  0.4262951E+00 -0.3337688E+00  0.5739350E-01  0.2126494E+06              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.5153514E-06  0.3607742E+00 -0.3182093E+00  0.9820080E-01  0.2126494E+06              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02 -0.6599649E-06  0.2991542E+00 -0.2957437E+00  0.1264556E+00  0.2126494E+06              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02 -0.7483065E-06  0.2425699E+00 -0.2686805E+00  0.1441764E+00  0.2126494E+06              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.7910201E-06  0.1917344E+00 -0.2389382E+00  0.1532466E+00  0.2126494E+06              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02 -0.7976678E-06  0.1470144E+00 -0.2080752E+00  0.1553834E+00  0.2126494E+06              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02 -0.7766617E-06  0.1084986E+00 -0.1773250E+00  0.1521189E+00  0.2126494E+06              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02 -0.7352467E-06  0.7605941E-01 -0.1476340E+00  0.1447912E+00  0.2126494E+06              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02 -0.6795247E-06  0.4940615E-01 -0.1197006E+00  0.1345429E+00  0.2126494E+06              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02 -0.6145092E-06  0.2813089E-01 -0.9401366E-01  0.1223261E+00  0.2126494E+06              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02 -0.5442022E-06  0.1174656E-01 -0.7088990E-01  0.1089116E+00  0.2126494E+06              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02 -0.4716857E-06 -0.2821974E-03 -0.5050850E-01  0.9490242E-01  0.2126494E+06              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02 -0.3992222E-06 -0.8514835E-02 -0.3294334E-01  0.8074917E-01  0.2126494E+06              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02 -0.3283604E-06 -0.1351686E-01 -0.1819174E-01  0.6676683E-01  0.2126494E+06              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02 -0.2600412E-06 -0.1584720E-01 -0.6199774E-02  0.5315285E-01  0.2126494E+06              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02 -0.1947029E-06 -0.1605024E-01  0.3116057E-02  0.4000545E-01  0.2126494E+06              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02 -0.1323836E-06 -0.1465184E-01  0.9850810E-02  0.2734208E-01  0.2126494E+06              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02 -0.7282048E-07 -0.1215867E-01  0.1409680E-01  0.1511783E-01  0.2126494E+06              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02 -0.1554439E-07 -0.9059860E-02  0.1593295E-01  0.3243668E-02  0.2126494E+06              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02  0.4002751E-07 -0.5830625E-02  0.1541780E-01 -0.8395166E-02  0.2126494E+06              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02  0.9450266E-07 -0.2936758E-02  0.1258620E-01 -0.1992087E-01  0.2126494E+06              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02  0.1484254E-06 -0.8395054E-03  0.7449583E-02 -0.3144526E-01  0.2126494E+06              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.2021902E-06  0.0000000E+00  0.0000000E+00 -0.4305057E-01  0.2126494E+06              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.1500000E+03  0.5921905E-02  0.1842126E+03  0.1500000E+03 -0.2668756E-02                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
  0.1800000E+03  0.1343429E-01  0.3629424E+03  0.1800000E+03 -0.5846466E-02                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
