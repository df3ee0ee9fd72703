    3    1    0                                                                                         Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F
    2                                                                                                   Line 2 : Total number of sections
    2                                                                                                   Line 3a : Number of axial thrusts for conventional analysis
  107            0.6000000E+03  0.1076524E+06                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1, Thrust 1
  0.1625207E+04  0.2600331E+10  0.6250000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.3250370E+04  0.2600296E+10  0.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.4875443E+04  0.2600236E+10  0.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.6499754E+04  0.2599902E+10  0.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.8120778E+04  0.2598649E+10  0.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.9736992E+04  0.2596531E+10  0.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.1134777E+05  0.2593777E+10  0.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.1295285E+05  0.2590569E+10  0.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.1455207E+05  0.2587034E+10  0.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.1455207E+05  0.2328331E+10  0.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.1455207E+05  0.2116665E+10  0.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.1485770E+05  0.1981027E+10  0.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.1579532E+05  0.1944039E+10  0.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.1672433E+05  0.1911352E+10  0.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.1764676E+05  0.1882322E+10  0.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.1856405E+05  0.1856405E+10  0.1000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.1947638E+05  0.1833071E+10  0.1062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.2038495E+05  0.1811995E+10  0.1125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.2129076E+05  0.1792906E+10  0.1187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.2219367E+05  0.1775494E+10  0.1250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.2309393E+05  0.1759538E+10  0.1312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.2399243E+05  0.1744904E+10  0.1375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.2488846E+05  0.1731371E+10  0.1437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.2578285E+05  0.1718857E+10  0.1500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.2667581E+05  0.1707252E+10  0.1562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.2756650E+05  0.1696400E+10  0.1625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.2845632E+05  0.1686300E+10  0.1687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.2934470E+05  0.1676840E+10  0.1750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.3023119E+05  0.1667928E+10  0.1812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.3111681E+05  0.1659563E+10  0.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.3200156E+05  0.1651693E+10  0.1937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.3288461E+05  0.1644231E+10  0.2000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.3376638E+05  0.1637158E+10  0.2062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.3464728E+05  0.1630460E+10  0.2125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.3552730E+05  0.1624105E+10  0.2187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.3640645E+05  0.1618064E+10  0.2250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.3728395E+05  0.1612279E+10  0.2312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.3816043E+05  0.1606755E+10  0.2375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.3903603E+05  0.1601478E+10  0.2437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.4078461E+05  0.1591594E+10  0.2562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.4252952E+05  0.1582494E+10  0.2687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.4426975E+05  0.1574036E+10  0.2812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.4600643E+05  0.1566176E+10  0.2937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.4773954E+05  0.1558842E+10  0.3062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.4946906E+05  0.1551970E+10  0.3187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.5119487E+05  0.1545505E+10  0.3312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.5291636E+05  0.1539385E+10  0.3437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.5463422E+05  0.1533592E+10  0.3562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.5634840E+05  0.1528092E+10  0.3687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.5805888E+05  0.1522856E+10  0.3812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.5976563E+05  0.1517857E+10  0.3937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.6146862E+05  0.1513074E+10  0.4062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.6316782E+05  0.1508485E+10  0.4187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.6486321E+05  0.1504074E+10  0.4312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.6655472E+05  0.1499825E+10  0.4437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.6824209E+05  0.1495717E+10  0.4562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.6992557E+05  0.1491745E+10  0.4687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.7160513E+05  0.1487899E+10  0.4812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.7327448E+05  0.1484040E+10  0.4937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.7475337E+05  0.1476610E+10  0.5062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.7610343E+05  0.1467054E+10  0.5187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.7735462E+05  0.1456087E+10  0.5312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.7854107E+05  0.1444434E+10  0.5437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.7966714E+05  0.1432218E+10  0.5562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.8074266E+05  0.1419651E+10  0.5687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.8177571E+05  0.1406894E+10  0.5812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.8277108E+05  0.1394039E+10  0.5937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.8373275E+05  0.1381159E+10  0.6062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.8466240E+05  0.1368281E+10  0.6187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.8556449E+05  0.1355477E+10  0.6312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.8644201E+05  0.1342788E+10  0.6437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.8729703E+05  0.1330240E+10  0.6562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.8813092E+05  0.1317846E+10  0.6687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.8894394E+05  0.1305599E+10  0.6812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.8973774E+05  0.1293517E+10  0.6937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.9051512E+05  0.1281630E+10  0.7062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.9127752E+05  0.1269948E+10  0.7187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.9202621E+05  0.1258478E+10  0.7312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.9276242E+05  0.1247226E+10  0.7437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.9536268E+05  0.1201420E+10  0.7937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.9732041E+05  0.1153427E+10  0.8437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.9886678E+05  0.1106202E+10  0.8937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.1002496E+06  0.1062247E+10  0.9437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.1013743E+06  0.1020118E+10  0.9937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.1022579E+06  0.9797163E+09  0.1043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.1030546E+06  0.9422132E+09  0.1093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.1037762E+06  0.9073331E+09  0.1143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.1044393E+06  0.8748845E+09  0.1193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.1050531E+06  0.8446480E+09  0.1243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.1056073E+06  0.8162879E+09  0.1293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.1060579E+06  0.7892681E+09  0.1343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.1064102E+06  0.7634814E+09  0.1393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.1067238E+06  0.7392124E+09  0.1443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.1070163E+06  0.7164270E+09  0.1493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.1072857E+06  0.6949679E+09  0.1543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.1075385E+06  0.6747513E+09  0.1593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.1077697E+06  0.6556330E+09  0.1643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.1079885E+06  0.6375702E+09  0.1693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.1081905E+06  0.6204471E+09  0.1743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.1083746E+06  0.6041790E+09  0.1793750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.1085434E+06  0.5887101E+09  0.1843750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.1087017E+06  0.5740024E+09  0.1893750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.1088474E+06  0.5599865E+09  0.1943750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.1089834E+06  0.5466250E+09  0.1993750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.1091081E+06  0.5338623E+09  0.2043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.1092159E+06  0.5216280E+09  0.2093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.1093112E+06  0.5099065E+09  0.2143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  105            0.8000000E+03  0.1094939E+06                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1, Thrust 2
  0.1616352E+04  0.2586163E+10  0.6250000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=1
  0.3232660E+04  0.2586128E+10  0.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=2
  0.4848878E+04  0.2586068E+10  0.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=3
  0.6464961E+04  0.2585985E+10  0.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=4
  0.8080409E+04  0.2585731E+10  0.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=5
  0.9693141E+04  0.2584838E+10  0.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=6
  0.1130161E+05  0.2583226E+10  0.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=7
  0.1290504E+05  0.2581008E+10  0.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=8
  0.1450303E+05  0.2578316E+10  0.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=9
  0.1609535E+05  0.2575256E+10  0.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=10
  0.1609535E+05  0.2341141E+10  0.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=11
  0.1609535E+05  0.2146046E+10  0.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=12
  0.1686336E+05  0.2075490E+10  0.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=13
  0.1782548E+05  0.2037198E+10  0.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=14
  0.1877461E+05  0.2002625E+10  0.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=15
  0.1971451E+05  0.1971451E+10  0.1000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=16
  0.2064657E+05  0.1943206E+10  0.1062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=17
  0.2157201E+05  0.1917512E+10  0.1125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=18
  0.2249197E+05  0.1894061E+10  0.1187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=19
  0.2340697E+05  0.1872557E+10  0.1250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=20
  0.2431700E+05  0.1852724E+10  0.1312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=21
  0.2522402E+05  0.1834474E+10  0.1375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=22
  0.2612761E+05  0.1817573E+10  0.1437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=23
  0.2702794E+05  0.1801863E+10  0.1500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=24
  0.2792615E+05  0.1787273E+10  0.1562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=25
  0.2882147E+05  0.1773629E+10  0.1625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=26
  0.2971488E+05  0.1760882E+10  0.1687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=27
  0.3060656E+05  0.1748946E+10  0.1750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=28
  0.3149562E+05  0.1737690E+10  0.1812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=29
  0.3238377E+05  0.1727134E+10  0.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=30
  0.3326981E+05  0.1717152E+10  0.1937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=31
  0.3415394E+05  0.1707697E+10  0.2000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=32
  0.3503714E+05  0.1698770E+10  0.2062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=33
  0.3591914E+05  0.1690312E+10  0.2125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=34
  0.3679870E+05  0.1682226E+10  0.2187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=35
  0.3767735E+05  0.1674549E+10  0.2250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=36
  0.3855508E+05  0.1667247E+10  0.2312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=37
  0.3943189E+05  0.1660290E+10  0.2375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=38
  0.4030643E+05  0.1653597E+10  0.2437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=39
  0.4205261E+05  0.1641077E+10  0.2562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=40
  0.4379511E+05  0.1629585E+10  0.2687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=41
  0.4553223E+05  0.1618924E+10  0.2812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=42
  0.4726517E+05  0.1609027E+10  0.2937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=43
  0.4899441E+05  0.1599818E+10  0.3062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=44
  0.5071969E+05  0.1591206E+10  0.3187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=45
  0.5243991E+05  0.1583092E+10  0.3312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=46
  0.5415639E+05  0.1575458E+10  0.3437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=47
  0.5586908E+05  0.1568255E+10  0.3562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=48
  0.5757798E+05  0.1561437E+10  0.3687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=49
  0.5928304E+05  0.1554965E+10  0.3812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=50
  0.6098341E+05  0.1548785E+10  0.3937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=51
  0.6267981E+05  0.1542888E+10  0.4062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=52
  0.6437232E+05  0.1537249E+10  0.4187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=53
  0.6606091E+05  0.1531847E+10  0.4312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=54
  0.6774556E+05  0.1526661E+10  0.4437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=55
  0.6942623E+05  0.1521671E+10  0.4562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=56
  0.7110289E+05  0.1516862E+10  0.4687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=57
  0.7277551E+05  0.1512218E+10  0.4812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=58
  0.7444405E+05  0.1507728E+10  0.4937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=59
  0.7607708E+05  0.1502757E+10  0.5062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=60
  0.7752934E+05  0.1494541E+10  0.5187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=61
  0.7885387E+05  0.1484308E+10  0.5312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=62
  0.8009230E+05  0.1472962E+10  0.5437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=63
  0.8126805E+05  0.1460999E+10  0.5562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=64
  0.8238379E+05  0.1448506E+10  0.5687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=65
  0.8345259E+05  0.1435743E+10  0.5812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=66
  0.8448086E+05  0.1422836E+10  0.5937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=67
  0.8547126E+05  0.1409835E+10  0.6062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=68
  0.8642885E+05  0.1396830E+10  0.6187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=69
  0.8735666E+05  0.1383868E+10  0.6312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=70
  0.8825736E+05  0.1370988E+10  0.6437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=71
  0.8913334E+05  0.1358222E+10  0.6562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=72
  0.8998673E+05  0.1345596E+10  0.6687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=73
  0.9081885E+05  0.1333121E+10  0.6812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=74
  0.9163015E+05  0.1320795E+10  0.6937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=75
  0.9242402E+05  0.1308659E+10  0.7062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=76
  0.9320196E+05  0.1296723E+10  0.7187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=77
  0.9395546E+05  0.1284861E+10  0.7312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=78
  0.9466420E+05  0.1272796E+10  0.7437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=79
  0.9722628E+05  0.1224898E+10  0.7937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=80
  0.9928374E+05  0.1176696E+10  0.8437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=81
  0.1008348E+06  0.1128221E+10  0.8937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=82
  0.1022049E+06  0.1082966E+10  0.9437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=83
  0.1034150E+06  0.1040654E+10  0.9937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=84
  0.1043235E+06  0.9995066E+09  0.1043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=85
  0.1051122E+06  0.9610261E+09  0.1093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=86
  0.1058241E+06  0.9252379E+09  0.1143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=87
  0.1064756E+06  0.8919424E+09  0.1193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=88
  0.1070777E+06  0.8609264E+09  0.1243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=89
  0.1076345E+06  0.8319572E+09  0.1293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=90
  0.1081329E+06  0.8047103E+09  0.1343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=91
  0.1085362E+06  0.7787351E+09  0.1393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=92
  0.1088509E+06  0.7539456E+09  0.1443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=93
  0.1091398E+06  0.7306428E+09  0.1493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=94
  0.1094053E+06  0.7086983E+09  0.1543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=95
  0.1096566E+06  0.6880417E+09  0.1593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=96
  0.1098755E+06  0.6684443E+09  0.1643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=97
  0.1100815E+06  0.6499279E+09  0.1693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=98
  0.1102664E+06  0.6323523E+09  0.1743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=99
  0.1104354E+06  0.6156678E+09  0.1793750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=100
  0.1105944E+06  0.5998338E+09  0.1843750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=101
  0.1107377E+06  0.5847537E+09  0.1893750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=102
  0.1108628E+06  0.5703550E+09  0.1943750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=103
  0.1109781E+06  0.5566297E+09  0.1993750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=104
  0.1110733E+06  0.5434778E+09  0.2043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=105
  120            0.6000000E+03  0.3540786E+05                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 2, Thrust 1
  0.7439705E+03  0.1190353E+10  0.6250000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=1
  0.1487911E+04  0.1190329E+10  0.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=2
  0.2231791E+04  0.1190288E+10  0.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=3
  0.2975580E+04  0.1190232E+10  0.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=4
  0.3719248E+04  0.1190159E+10  0.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=5
  0.4462538E+04  0.1190010E+10  0.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=6
  0.5204396E+04  0.1189576E+10  0.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=7
  0.5943942E+04  0.1188788E+10  0.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=8
  0.6680656E+04  0.1187672E+10  0.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=9
  0.7414248E+04  0.1186280E+10  0.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=10
  0.8144539E+04  0.1184660E+10  0.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=11
  0.8871418E+04  0.1182856E+10  0.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=12
  0.8871418E+04  0.1091867E+10  0.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=13
  0.8871418E+04  0.1013876E+10  0.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=14
  0.8871418E+04  0.9462846E+09  0.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=15
  0.8871418E+04  0.8871418E+09  0.1000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=16
  0.8871418E+04  0.8349570E+09  0.1062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=17
  0.8871418E+04  0.7885705E+09  0.1125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=18
  0.9118221E+04  0.7678502E+09  0.1187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=19
  0.9362028E+04  0.7489622E+09  0.1250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=20
  0.9599937E+04  0.7314238E+09  0.1312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=21
  0.9832723E+04  0.7151071E+09  0.1375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=22
  0.1006051E+05  0.6998615E+09  0.1437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=23
  0.1028386E+05  0.6855910E+09  0.1500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=24
  0.1050389E+05  0.6722489E+09  0.1562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=25
  0.1072125E+05  0.6597694E+09  0.1625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=26
  0.1093491E+05  0.6479949E+09  0.1687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=27
  0.1114641E+05  0.6369375E+09  0.1750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=28
  0.1135596E+05  0.6265356E+09  0.1812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=29
  0.1156259E+05  0.6166715E+09  0.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=30
  0.1176820E+05  0.6073909E+09  0.1937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=31
  0.1197094E+05  0.5985469E+09  0.2000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=32
  0.1217286E+05  0.5901994E+09  0.2062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=33
  0.1237270E+05  0.5822445E+09  0.2125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=34
  0.1257124E+05  0.5746851E+09  0.2187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=35
  0.1276907E+05  0.5675143E+09  0.2250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=36
  0.1296452E+05  0.5606278E+09  0.2312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=37
  0.1315974E+05  0.5540944E+09  0.2375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=38
  0.1335380E+05  0.5478481E+09  0.2437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=39
  0.1373841E+05  0.5361331E+09  0.2562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=40
  0.1411958E+05  0.5253797E+09  0.2687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=41
  0.1449828E+05  0.5154943E+09  0.2812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=42
  0.1487323E+05  0.5063227E+09  0.2937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=43
  0.1524656E+05  0.4978469E+09  0.3062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=44
  0.1561698E+05  0.4899444E+09  0.3187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=45
  0.1598547E+05  0.4825803E+09  0.3312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=46
  0.1635279E+05  0.4757176E+09  0.3437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=47
  0.1671695E+05  0.4692477E+09  0.3562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=48
  0.1708031E+05  0.4631949E+09  0.3687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=49
  0.1744264E+05  0.4575119E+09  0.3812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=50
  0.1780214E+05  0.4521179E+09  0.3937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=51
  0.1816086E+05  0.4470366E+09  0.4062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=52
  0.1851880E+05  0.4422400E+09  0.4187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=53
  0.1887525E+05  0.4376869E+09  0.4312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=54
  0.1922978E+05  0.4333471E+09  0.4437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=55
  0.1958353E+05  0.4292281E+09  0.4562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=56
  0.1993651E+05  0.4253121E+09  0.4687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=57
  0.2028869E+05  0.4215832E+09  0.4812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=58
  0.2063916E+05  0.4180082E+09  0.4937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=59
  0.2098836E+05  0.4145848E+09  0.5062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=60
  0.2133678E+05  0.4113114E+09  0.5187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=61
  0.2168442E+05  0.4081773E+09  0.5312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=62
  0.2203127E+05  0.4051727E+09  0.5437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=63
  0.2237732E+05  0.4022889E+09  0.5562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=64
  0.2272217E+05  0.3995107E+09  0.5687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=65
  0.2306561E+05  0.3968277E+09  0.5812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=66
  0.2340826E+05  0.3942443E+09  0.5937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=67
  0.2375011E+05  0.3917543E+09  0.6062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=68
  0.2409115E+05  0.3893520E+09  0.6187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=69
  0.2443139E+05  0.3870319E+09  0.6312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=70
  0.2477081E+05  0.3847893E+09  0.6437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=71
  0.2510941E+05  0.3826196E+09  0.6562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=72
  0.2544718E+05  0.3805186E+09  0.6687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=73
  0.2578386E+05  0.3784787E+09  0.6812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=74
  0.2611934E+05  0.3764949E+09  0.6937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=75
  0.2645398E+05  0.3745697E+09  0.7062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=76
  0.2678779E+05  0.3726997E+09  0.7187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=77
  0.2712076E+05  0.3708822E+09  0.7312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=78
  0.2744815E+05  0.3690508E+09  0.7437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=79
  0.2857115E+05  0.3599514E+09  0.7937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=80
  0.2933355E+05  0.3476569E+09  0.8437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=81
  0.3005131E+05  0.3362385E+09  0.8937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=82
  0.3068337E+05  0.3251218E+09  0.9437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=83
  0.3109581E+05  0.3129138E+09  0.9937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=84
  0.3149079E+05  0.3017082E+09  0.1043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=85
  0.3187933E+05  0.2914682E+09  0.1093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=86
  0.3225774E+05  0.2820349E+09  0.1143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=87
  0.3263042E+05  0.2733438E+09  0.1193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=88
  0.3296442E+05  0.2650406E+09  0.1243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=89
  0.3318134E+05  0.2564741E+09  0.1293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=90
  0.3335278E+05  0.2482067E+09  0.1343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=91
  0.3351943E+05  0.2404982E+09  0.1393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=92
  0.3368160E+05  0.2332924E+09  0.1443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=93
  0.3383517E+05  0.2265116E+09  0.1493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=94
  0.3398558E+05  0.2201495E+09  0.1543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=95
  0.3413249E+05  0.2141646E+09  0.1593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=96
  0.3427654E+05  0.2085265E+09  0.1643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=97
  0.3441754E+05  0.2032032E+09  0.1693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=98
  0.3455291E+05  0.1981529E+09  0.1743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=99
  0.3468613E+05  0.1933721E+09  0.1793750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=100
  0.3481718E+05  0.1888390E+09  0.1843750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=101
  0.3494621E+05  0.1845344E+09  0.1893750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=102
  0.3506667E+05  0.1804073E+09  0.1943750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=103
  0.3517065E+05  0.1764045E+09  0.1993750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=104
  0.3525419E+05  0.1724976E+09  0.2043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=105
  0.3530592E+05  0.1686253E+09  0.2093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=106
  0.3534814E+05  0.1648893E+09  0.2143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=107
  0.3538432E+05  0.1612961E+09  0.2193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=108
  0.3541674E+05  0.1578462E+09  0.2243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=109
  0.3544762E+05  0.1545400E+09  0.2293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=110
  0.3547801E+05  0.1513728E+09  0.2343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=111
  0.3550641E+05  0.1483296E+09  0.2393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=112
  0.3553325E+05  0.1454046E+09  0.2443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=113
  0.3555887E+05  0.1425920E+09  0.2493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=114
  0.3558228E+05  0.1398812E+09  0.2543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=115
  0.3559967E+05  0.1372517E+09  0.2593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=116
  0.3561549E+05  0.1347158E+09  0.2643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=117
  0.3563055E+05  0.1322712E+09  0.2693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=118
  0.3564491E+05  0.1299131E+09  0.2743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=119
  0.3564491E+05  0.1171085E+09  0.3043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=120
  119            0.8000000E+03  0.3769669E+05                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 2, Thrust 2
  0.7349352E+03  0.1175896E+10  0.6250000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=1
  0.1469840E+04  0.1175872E+10  0.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=2
  0.2204683E+04  0.1175831E+10  0.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=3
  0.2939435E+04  0.1175774E+10  0.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=4
  0.3674064E+04  0.1175700E+10  0.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=5
  0.4408540E+04  0.1175611E+10  0.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=6
  0.5142827E+04  0.1175503E+10  0.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=7
  0.5876560E+04  0.1175312E+10  0.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=8
  0.6608853E+04  0.1174907E+10  0.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=9
  0.7339007E+04  0.1174241E+10  0.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=10
  0.8066545E+04  0.1173316E+10  0.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=11
  0.8791157E+04  0.1172154E+10  0.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=12
  0.9512642E+04  0.1170787E+10  0.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=13
  0.1023086E+05  0.1169241E+10  0.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=14
  0.1023086E+05  0.1091291E+10  0.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=15
  0.1023086E+05  0.1023086E+10  0.1000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=16
  0.1023086E+05  0.9629042E+09  0.1062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=17
  0.1023086E+05  0.9094095E+09  0.1125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=18
  0.1035995E+05  0.8724164E+09  0.1187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=19
  0.1064732E+05  0.8517858E+09  0.1250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=20
  0.1092521E+05  0.8323968E+09  0.1312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=21
  0.1119451E+05  0.8141459E+09  0.1375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=22
  0.1145610E+05  0.7969460E+09  0.1437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=23
  0.1171084E+05  0.7807229E+09  0.1500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=24
  0.1195956E+05  0.7654122E+09  0.1562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=25
  0.1220306E+05  0.7509575E+09  0.1625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=26
  0.1244208E+05  0.7373087E+09  0.1687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=27
  0.1267570E+05  0.7243256E+09  0.1750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=28
  0.1290542E+05  0.7120232E+09  0.1812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=29
  0.1313241E+05  0.7003954E+09  0.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=30
  0.1335495E+05  0.6892878E+09  0.1937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=31
  0.1357496E+05  0.6787478E+09  0.2000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=32
  0.1379232E+05  0.6687186E+09  0.2062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=33
  0.1400661E+05  0.6591346E+09  0.2125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=34
  0.1421920E+05  0.6500204E+09  0.2187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=35
  0.1442906E+05  0.6412915E+09  0.2250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=36
  0.1463735E+05  0.6329667E+09  0.2312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=37
  0.1484389E+05  0.6250058E+09  0.2375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=38
  0.1504821E+05  0.6173623E+09  0.2437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=39
  0.1545288E+05  0.6030393E+09  0.2562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=40
  0.1585249E+05  0.5898601E+09  0.2687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=41
  0.1624565E+05  0.5776232E+09  0.2812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=42
  0.1663475E+05  0.5662895E+09  0.2937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=43
  0.1702044E+05  0.5557696E+09  0.3062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=44
  0.1740118E+05  0.5459195E+09  0.3187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=45
  0.1778001E+05  0.5367551E+09  0.3312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=46
  0.1815434E+05  0.5281263E+09  0.3437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=47
  0.1852690E+05  0.5200534E+09  0.3562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=48
  0.1889656E+05  0.5124491E+09  0.3687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=49
  0.1926342E+05  0.5052700E+09  0.3812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=50
  0.1962934E+05  0.4985230E+09  0.3937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=51
  0.1999160E+05  0.4921009E+09  0.4062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=52
  0.2035238E+05  0.4860270E+09  0.4187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=53
  0.2071224E+05  0.4802839E+09  0.4312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=54
  0.2106934E+05  0.4748021E+09  0.4437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=55
  0.2142458E+05  0.4695799E+09  0.4562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=56
  0.2177892E+05  0.4646169E+09  0.4687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=57
  0.2213234E+05  0.4598928E+09  0.4812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=58
  0.2248292E+05  0.4553503E+09  0.4937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=59
  0.2283223E+05  0.4510069E+09  0.5062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=60
  0.2318063E+05  0.4468555E+09  0.5187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=61
  0.2352812E+05  0.4428823E+09  0.5312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=62
  0.2387451E+05  0.4390714E+09  0.5437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=63
  0.2421834E+05  0.4353858E+09  0.5562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=64
  0.2456127E+05  0.4318465E+09  0.5687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=65
  0.2490330E+05  0.4284439E+09  0.5812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=66
  0.2524442E+05  0.4251691E+09  0.5937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=67
  0.2558461E+05  0.4220142E+09  0.6062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=68
  0.2592382E+05  0.4189708E+09  0.6187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=69
  0.2626078E+05  0.4160124E+09  0.6312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=70
  0.2659683E+05  0.4131547E+09  0.6437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=71
  0.2693197E+05  0.4103918E+09  0.6562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=72
  0.2726617E+05  0.4077184E+09  0.6687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=73
  0.2759943E+05  0.4051293E+09  0.6812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=74
  0.2793175E+05  0.4026199E+09  0.6937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=75
  0.2826312E+05  0.4001858E+09  0.7062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=76
  0.2859353E+05  0.3978231E+09  0.7187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=77
  0.2892224E+05  0.3955177E+09  0.7312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=78
  0.2924980E+05  0.3932746E+09  0.7437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=79
  0.3049695E+05  0.3842135E+09  0.7937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=80
  0.3144094E+05  0.3726333E+09  0.8437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=81
  0.3215197E+05  0.3597423E+09  0.8937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=82
  0.3285068E+05  0.3480866E+09  0.9437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=83
  0.3340648E+05  0.3361658E+09  0.9937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=84
  0.3380066E+05  0.3238386E+09  0.1043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=85
  0.3418539E+05  0.3125521E+09  0.1093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=86
  0.3455684E+05  0.3021363E+09  0.1143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=87
  0.3492103E+05  0.2925322E+09  0.1193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=88
  0.3527728E+05  0.2836364E+09  0.1243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=89
  0.3560621E+05  0.2752171E+09  0.1293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=90
  0.3583229E+05  0.2666589E+09  0.1343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=91
  0.3599857E+05  0.2582857E+09  0.1393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=92
  0.3615580E+05  0.2504298E+09  0.1443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=93
  0.3630459E+05  0.2430433E+09  0.1493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=94
  0.3645028E+05  0.2361152E+09  0.1543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=95
  0.3659227E+05  0.2295986E+09  0.1593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=96
  0.3673174E+05  0.2234631E+09  0.1643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=97
  0.3686504E+05  0.2176534E+09  0.1693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=98
  0.3699524E+05  0.2121591E+09  0.1743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=99
  0.3711962E+05  0.2069387E+09  0.1793750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=100
  0.3724198E+05  0.2019904E+09  0.1843750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=101
  0.3735484E+05  0.1972533E+09  0.1893750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=102
  0.3746594E+05  0.1927508E+09  0.1943750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=103
  0.3756987E+05  0.1884382E+09  0.1993750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=104
  0.3766918E+05  0.1843140E+09  0.2043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=105
  0.3775864E+05  0.1803398E+09  0.2093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=106
  0.3783485E+05  0.1764891E+09  0.2143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=107
  0.3789423E+05  0.1727372E+09  0.2193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=108
  0.3793123E+05  0.1690528E+09  0.2243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=109
  0.3795494E+05  0.1654711E+09  0.2293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=110
  0.3797406E+05  0.1620227E+09  0.2343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=111
  0.3798583E+05  0.1586876E+09  0.2393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=112
  0.3799366E+05  0.1554728E+09  0.2443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=113
  0.3800009E+05  0.1523813E+09  0.2493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=114
  0.3800532E+05  0.1494067E+09  0.2543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=115
  0.3800783E+05  0.1465362E+09  0.2593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=116
  0.3800981E+05  0.1437723E+09  0.2643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=117
  0.3801059E+05  0.1411066E+09  0.2693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=118
  0.3801087E+05  0.1385362E+09  0.2743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=119
    3                                                                                                   Line 6 : number of output p-y curves
  0.2160000E+03   17                                                                                    Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for API soft clay
  0.1350000E+00  0.8392684E+02                                                                          Line 8(2): y(in), p(lb/in), for API soft clay
  0.2700000E+00  0.1057412E+03                                                                          Line 8(3): y(in), p(lb/in), for API soft clay
  0.5400000E+00  0.1332256E+03                                                                          Line 8(4): y(in), p(lb/in), for API soft clay
  0.8100000E+00  0.1525052E+03                                                                          Line 8(5): y(in), p(lb/in), for API soft clay
  0.1080000E+01  0.1678537E+03                                                                          Line 8(6): y(in), p(lb/in), for API soft clay
  0.1350000E+01  0.1808149E+03                                                                          Line 8(7): y(in), p(lb/in), for API soft clay
  0.1620000E+01  0.1921445E+03                                                                          Line 8(8): y(in), p(lb/in), for API soft clay
  0.2160000E+01  0.2114824E+03                                                                          Line 8(9): y(in), p(lb/in), for API soft clay
  0.2700000E+01  0.2278125E+03                                                                          Line 8(10): y(in), p(lb/in), for API soft clay
  0.4050000E+01  0.2607802E+03                                                                          Line 8(11): y(in), p(lb/in), for API soft clay
  0.5400000E+01  0.2870258E+03                                                                          Line 8(12): y(in), p(lb/in), for API soft clay
  0.6750000E+01  0.3091891E+03                                                                          Line 8(13): y(in), p(lb/in), for API soft clay
  0.8100000E+01  0.3285625E+03                                                                          Line 8(14): y(in), p(lb/in), for API soft clay
  0.2430000E+02  0.1930305E+03                                                                          Line 8(15): y(in), p(lb/in), for API soft clay
  0.4050000E+02  0.5749843E+02                                                                          Line 8(16): y(in), p(lb/in), for API soft clay
  0.4320000E+02  0.5749843E+02                                                                          Line 8(17): y(in), p(lb/in), for API soft clay
  0.4800000E+03   17                                                                                    Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for cyclic stiff clay w/free water
  0.3476800E-01  0.5299673E+03                                                                          Line 8(2): y(in), p(lb/in), for cyclic stiff clay w/free water
  0.6953600E-01  0.9692721E+03                                                                          Line 8(3): y(in), p(lb/in), for cyclic stiff clay w/free water
  0.1043040E+00  0.1323778E+04                                                                          Line 8(4): y(in), p(lb/in), for cyclic stiff clay w/free water
  0.1390720E+00  0.1599789E+04                                                                          Line 8(5): y(in), p(lb/in), for cyclic stiff clay w/free water
  0.1738400E+00  0.1804161E+04                                                                          Line 8(6): y(in), p(lb/in), for cyclic stiff clay w/free water
  0.2086080E+00  0.1944488E+04                                                                          Line 8(7): y(in), p(lb/in), for cyclic stiff clay w/free water
  0.2433760E+00  0.2029409E+04                                                                          Line 8(8): y(in), p(lb/in), for cyclic stiff clay w/free water
  0.2781440E+00  0.2069227E+04                                                                          Line 8(9): y(in), p(lb/in), for cyclic stiff clay w/free water
  0.3129120E+00  0.2077778E+04                                                                          Line 8(10): y(in), p(lb/in), for cyclic stiff clay w/free water
  0.3476800E+00  0.2069227E+04                                                                          Line 8(11): y(in), p(lb/in), for cyclic stiff clay w/free water
  0.3824480E+00  0.2029409E+04                                                                          Line 8(12): y(in), p(lb/in), for cyclic stiff clay w/free water
  0.4172160E+00  0.1944800E+04                                                                          Line 8(13): y(in), p(lb/in), for cyclic stiff clay w/free water
  0.6953600E+00  0.1365516E+04                                                                          Line 8(14): y(in), p(lb/in), for cyclic stiff clay w/free water
  0.9735040E+00  0.7862311E+03                                                                          Line 8(15): y(in), p(lb/in), for cyclic stiff clay w/free water
  0.1251648E+01  0.2069467E+03                                                                          Line 8(16): y(in), p(lb/in), for cyclic stiff clay w/free water
  0.1321184E+01  0.2069467E+03                                                                          Line 8(17): y(in), p(lb/in), for cyclic stiff clay w/free water
  0.7200000E+03   17                                                                                    Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. 3
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for API sand
  0.6209329E-01  0.3727492E+04                                                                          Line 8(2): y(in), p(lb/in), for API sand
  0.1241866E+00  0.7184949E+04                                                                          Line 8(3): y(in), p(lb/in), for API sand
  0.1862799E+00  0.1017530E+05                                                                          Line 8(4): y(in), p(lb/in), for API sand
  0.2483731E+00  0.1260915E+05                                                                          Line 8(5): y(in), p(lb/in), for API sand
  0.3104664E+00  0.1449395E+05                                                                          Line 8(6): y(in), p(lb/in), for API sand
  0.3725597E+00  0.1589811E+05                                                                          Line 8(7): y(in), p(lb/in), for API sand
  0.4346530E+00  0.1691429E+05                                                                          Line 8(8): y(in), p(lb/in), for API sand
  0.4967463E+00  0.1763436E+05                                                                          Line 8(9): y(in), p(lb/in), for API sand
  0.5588396E+00  0.1813703E+05                                                                          Line 8(10): y(in), p(lb/in), for API sand
  0.6209329E+00  0.1848428E+05                                                                          Line 8(11): y(in), p(lb/in), for API sand
  0.6830262E+00  0.1872242E+05                                                                          Line 8(12): y(in), p(lb/in), for API sand
  0.7451194E+00  0.1888493E+05                                                                          Line 8(13): y(in), p(lb/in), for API sand
  0.8072127E+00  0.1899545E+05                                                                          Line 8(14): y(in), p(lb/in), for API sand
  0.8693060E+00  0.1907044E+05                                                                          Line 8(15): y(in), p(lb/in), for API sand
  0.9313993E+00  0.1912124E+05                                                                          Line 8(16): y(in), p(lb/in), for API sand
  0.9934926E+00  0.1915562E+05                                                                          Line 8(17): y(in), p(lb/in), for API sand
    3  141    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.2738234E+01  0.1800000E+07  0.6000000E+05  0.0000000E+00  0.2586156E+13              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.2694189E+01  0.2195236E+07  0.6000000E+05  0.0000000E+00  0.2586156E+13              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.2650175E+01  0.2590447E+07  0.6000000E+05  0.0000000E+00  0.2586137E+13              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.2606196E+01  0.2985630E+07  0.6000000E+05  0.0000000E+00  0.2586131E+13              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.2562260E+01  0.3380779E+07  0.6000000E+05  0.0000000E+00  0.2586120E+13              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.2518370E+01  0.3775891E+07  0.6000000E+05  0.0000000E+00  0.2586102E+13              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.2474533E+01  0.4170960E+07  0.6000000E+05  0.0000000E+00  0.2586087E+13              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.2430754E+01  0.4565984E+07  0.6000000E+05  0.0000000E+00  0.2586075E+13              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.2387039E+01  0.4960956E+07  0.6000000E+05  0.0000000E+00  0.2586060E+13              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.2343393E+01  0.5355873E+07  0.6000000E+05  0.0000000E+00  0.2586036E+13              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.2299821E+01  0.5750730E+07  0.6000000E+05  0.0000000E+00  0.2586016E+13              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.2256329E+01  0.6145524E+07  0.6000000E+05  0.0000000E+00  0.2585998E+13              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.2212923E+01  0.6540249E+07  0.6000000E+05  0.0000000E+00  0.2585970E+13              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.2169608E+01  0.6934901E+07  0.6000000E+05  0.0000000E+00  0.2585899E+13              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.2126389E+01  0.7329476E+07  0.6000000E+05  0.0000000E+00  0.2585835E+13              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.2083273E+01  0.7723969E+07  0.6000000E+05  0.0000000E+00  0.2585778E+13              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.2040264E+01  0.8118376E+07  0.6000000E+05  0.0000000E+00  0.2585706E+13              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.1997368E+01  0.8512693E+07  0.6000000E+05  0.0000000E+00  0.2585458E+13              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.1954590E+01  0.8906915E+07  0.6000000E+05  0.0000000E+00  0.2585233E+13              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.1911937E+01  0.9301037E+07  0.6000000E+05  0.0000000E+00  0.2585026E+13              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.1869413E+01  0.9695056E+07  0.6000000E+05  0.0000000E+00  0.2584835E+13              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.1827024E+01  0.1008897E+08  0.6000000E+05  0.0000000E+00  0.2584393E+13              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.1784776E+01  0.1048277E+08  0.6000000E+05  0.0000000E+00  0.2583984E+13              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.1742674E+01  0.1087645E+08  0.6000000E+05  0.0000000E+00  0.2583605E+13              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.1700723E+01  0.1127001E+08  0.5971069E+05 -0.9643687E+02  0.2583253E+13              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.1658929E+01  0.1165997E+08  0.5911135E+05 -0.1033429E+03  0.2582677E+13              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.1617298E+01  0.1204608E+08  0.5847074E+05 -0.1101928E+03  0.2582122E+13              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.1575835E+01  0.1242810E+08  0.5778922E+05 -0.1169815E+03  0.2581607E+13              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.1534545E+01  0.1280576E+08  0.5706716E+05 -0.1237038E+03  0.2581129E+13              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.1493434E+01  0.1317882E+08  0.5630499E+05 -0.1303542E+03  0.2580500E+13              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.1452507E+01  0.1354705E+08  0.5550315E+05 -0.1369271E+03  0.2579849E+13              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.1411768E+01  0.1391019E+08  0.5466212E+05 -0.1434166E+03  0.2579242E+13              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.1371224E+01  0.1426802E+08  0.5378242E+05 -0.1498165E+03  0.2578674E+13              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.1330879E+01  0.1462029E+08  0.5286461E+05 -0.1561204E+03  0.2578067E+13              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03  0.1290738E+01  0.1496678E+08  0.5190928E+05 -0.1623217E+03  0.2577356E+13              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03  0.1250806E+01  0.1530726E+08  0.5091708E+05 -0.1684132E+03  0.2576690E+13              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.1211088E+01  0.1564151E+08  0.4988867E+05 -0.1743875E+03  0.2576064E+13              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03  0.1171589E+01  0.1596930E+08  0.4882480E+05 -0.1802369E+03  0.2575475E+13              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03  0.1132313E+01  0.1629043E+08  0.4772623E+05 -0.1859531E+03  0.2127523E+13              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03  0.1093313E+01  0.1660464E+08  0.4659378E+05 -0.1915301E+03  0.2098016E+13              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03  0.1054597E+01  0.1691172E+08  0.4542831E+05 -0.1969597E+03  0.2073425E+13              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03  0.1016175E+01  0.1721149E+08  0.4423073E+05 -0.2022328E+03  0.2060973E+13              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03  0.9780537E+00  0.1750373E+08  0.4300202E+05 -0.2073400E+03  0.2049380E+13              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03  0.9402399E+00  0.1778826E+08  0.4174318E+05 -0.2122713E+03  0.2038578E+13              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03  0.9027402E+00  0.1806490E+08  0.4045532E+05 -0.2170158E+03  0.2028020E+13              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03  0.8655612E+00  0.1833347E+08  0.3913959E+05 -0.2215621E+03  0.2018103E+13              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03  0.8287092E+00  0.1859380E+08  0.3779721E+05 -0.2258977E+03  0.2008851E+13              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03  0.7921905E+00  0.1884573E+08  0.3642949E+05 -0.2300093E+03  0.2000122E+13              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03  0.7560109E+00  0.1908911E+08  0.3503781E+05 -0.2338826E+03  0.1991741E+13              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03  0.7201764E+00  0.1932379E+08  0.3362366E+05 -0.2375018E+03  0.1983924E+13              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03  0.6846925E+00  0.1954965E+08  0.3218860E+05 -0.2408498E+03  0.1976634E+13              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03  0.6495647E+00  0.1976655E+08  0.3073433E+05 -0.2439077E+03  0.1969782E+13              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03  0.6147982E+00  0.1997438E+08  0.2926264E+05 -0.2466547E+03  0.1963227E+13              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03  0.5803979E+00  0.2017303E+08  0.2777548E+05 -0.2490675E+03  0.1957128E+13              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03  0.5463686E+00  0.2036242E+08  0.2627491E+05 -0.2511204E+03  0.1951459E+13              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03  0.5127151E+00  0.2054248E+08  0.2476320E+05 -0.2527839E+03  0.1946195E+13              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03  0.4794415E+00  0.2071312E+08  0.2324277E+05 -0.2540248E+03  0.1941258E+13              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03  0.4465520E+00  0.2087432E+08  0.2171628E+05 -0.2548048E+03  0.1936607E+13              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03  0.4140505E+00  0.2102603E+08  0.2018663E+05 -0.2550796E+03  0.1932314E+13              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03  0.3819408E+00  0.2116825E+08  0.1865700E+05 -0.2547969E+03  0.1928363E+13              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03  0.3502263E+00  0.2130098E+08  0.1507493E+05 -0.9392254E+03  0.1924737E+13              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03  0.3189102E+00  0.2139957E+08  0.7277125E+04 -0.1660044E+04  0.4699385E+12              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03  0.2892334E+00  0.2143710E+08 -0.2678905E+04 -0.1658632E+04  0.4694003E+12              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03  0.2612007E+00  0.2141359E+08 -0.1258277E+05 -0.1642656E+04  0.4697375E+12              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03  0.2348091E+00  0.2132964E+08 -0.2234540E+05 -0.1611556E+04  0.4709477E+12              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03  0.2100480E+00  0.2118637E+08 -0.3187682E+05 -0.1565582E+04  0.4730499E+12              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03  0.1868992E+00  0.2098545E+08 -0.4109030E+05 -0.1505579E+04  0.4760624E+12              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03  0.1653373E+00  0.2072906E+08 -0.4990552E+05 -0.1432828E+04  0.4800191E+12              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03  0.1453300E+00  0.2041984E+08 -0.5825079E+05 -0.1348927E+04  0.4849249E+12              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03  0.1268387E+00  0.2006085E+08 -0.6606461E+05 -0.1255680E+04  0.4909068E+12              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03  0.1098185E+00  0.1965547E+08 -0.7329668E+05 -0.1155012E+04  0.4980467E+12              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03  0.9421909E-01  0.1920738E+08 -0.7990837E+05 -0.1048885E+04  0.5063365E+12              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03  0.7998527E-01  0.1872044E+08 -0.8587273E+05 -0.9392337E+03  0.5160074E+12              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03  0.6705751E-01  0.1819864E+08 -0.9117415E+05 -0.8279083E+03  0.5271366E+12              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03  0.5537260E-01  0.1764604E+08 -0.9580776E+05 -0.7166272E+03  0.5399167E+12              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03  0.4486427E-01  0.1706670E+08 -0.9977847E+05 -0.6069422E+03  0.5545311E+12              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03  0.3546391E-01  0.1646462E+08 -0.1030999E+06 -0.5002133E+03  0.5711251E+12              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03  0.2710137E-01  0.1584371E+08 -0.1057934E+06 -0.3975944E+03  0.5901374E+12              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03  0.1970534E-01  0.1520771E+08 -0.1078862E+06 -0.3000225E+03  0.6115462E+12              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03  0.1320455E-01  0.1456019E+08 -0.1094109E+06 -0.2082248E+03  0.6359988E+12              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03  0.7527917E-02  0.1390452E+08 -0.1104038E+06 -0.1227202E+03  0.6636306E+12              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03  0.2605565E-02  0.1324383E+08 -0.1109035E+06 -0.4383695E+02  0.6947450E+12              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03 -0.1630524E-02  0.1258101E+08 -0.1109508E+06  0.2804370E+02  0.7294764E+12              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03 -0.5245734E-02  0.1191870E+08 -0.1105931E+06  0.9119292E+02  0.7678448E+12              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03 -0.8302143E-02  0.1125923E+08 -0.1098814E+06  0.1460509E+03  0.8097484E+12              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03 -0.1085799E-01  0.1060461E+08 -0.1088627E+06  0.1935063E+03  0.8547239E+12              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03 -0.1296717E-01  0.9956605E+07 -0.1075792E+06  0.2343454E+03  0.1169804E+13              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03 -0.1476995E-01  0.9316790E+07 -0.1060635E+06  0.2708623E+03  0.1171137E+13              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03 -0.1628634E-01  0.8686498E+07 -0.1043411E+06  0.3032737E+03  0.1172310E+13              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03 -0.1753598E-01  0.8066909E+07 -0.1024360E+06  0.3317844E+03  0.1173315E+13              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03 -0.1853811E-01  0.7459068E+07 -0.1003708E+06  0.3565891E+03  0.1174076E+13              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03 -0.1931152E-01  0.6863880E+07 -0.9816745E+05  0.3778738E+03  0.1174658E+13              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03 -0.1987458E-01  0.6282127E+07 -0.9584638E+05  0.3958175E+03  0.1175076E+13              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03 -0.2024517E-01  0.5714470E+07 -0.9342715E+05  0.4105940E+03  0.1175350E+13              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03 -0.2044073E-01  0.5161454E+07 -0.9092824E+05  0.4223734E+03  0.1175498E+13              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03 -0.2047823E-01  0.4623518E+07 -0.8836715E+05  0.4313243E+03  0.1175576E+13              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03 -0.2037413E-01  0.4100995E+07 -0.8470569E+05  0.7891617E+03  0.1175644E+13              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03 -0.2014446E-01  0.3606782E+07 -0.7994713E+05  0.7970247E+03  0.1175706E+13              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03 -0.1980435E-01  0.3141174E+07 -0.7515541E+05  0.8002152E+03  0.1175750E+13              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03 -0.1936806E-01  0.2704296E+07 -0.7035768E+05  0.7990278E+03  0.1175789E+13              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03 -0.1884897E-01  0.2296117E+07 -0.6557930E+05  0.7937651E+03  0.1175822E+13              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6060000E+03 -0.1825958E-01  0.1916458E+07 -0.6084381E+05  0.7847346E+03  0.1175843E+13              Line 10(102) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03 -0.1761151E-01  0.1565002E+07 -0.5617286E+05  0.7722466E+03  0.1175864E+13              Line 10(103) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6180000E+03 -0.1691553E-01  0.1241308E+07 -0.5158629E+05  0.7566114E+03  0.1175876E+13              Line 10(104) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6240000E+03 -0.1618155E-01  0.9448224E+06 -0.4710204E+05  0.7381373E+03  0.1175885E+13              Line 10(105) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+03 -0.1541864E-01  0.6748863E+06 -0.4273625E+05  0.7171278E+03  0.1175896E+13              Line 10(106) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6360000E+03 -0.1463507E-01  0.4307502E+06 -0.3850322E+05  0.6938796E+03  0.1175896E+13              Line 10(107) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6420000E+03 -0.1383831E-01  0.2115833E+06 -0.3441554E+05  0.6686807E+03  0.1175896E+13              Line 10(108) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03 -0.1303508E-01  0.1648373E+05 -0.3048408E+05  0.6418079E+03  0.1175896E+13              Line 10(109) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6540000E+03 -0.1223134E-01 -0.1555112E+06 -0.2671808E+05  0.6135260E+03  0.1175896E+13              Line 10(110) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+03 -0.1143236E-01 -0.3054154E+06 -0.2312524E+05  0.5840853E+03  0.1175896E+13              Line 10(111) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6660000E+03 -0.1064273E-01 -0.4342850E+06 -0.1971182E+05  0.5537210E+03  0.1175896E+13              Line 10(112) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6720000E+03 -0.9866399E-02 -0.5432100E+06 -0.1648271E+05  0.5226516E+03  0.1175896E+13              Line 10(113) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6780000E+03 -0.9106696E-02 -0.6333063E+06 -0.1344152E+05  0.4910781E+03  0.1175896E+13              Line 10(114) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03 -0.8366383E-02 -0.7057082E+06 -0.1059073E+05  0.4591831E+03  0.1175896E+13              Line 10(115) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6900000E+03 -0.7647674E-02 -0.7615623E+06 -0.7931793E+04  0.4271303E+03  0.1175895E+13              Line 10(116) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6960000E+03 -0.6952281E-02 -0.8020210E+06 -0.5465210E+04  0.3950640E+03  0.1175892E+13              Line 10(117) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7020000E+03 -0.6281441E-02 -0.8282378E+06 -0.3190691E+04  0.3631088E+03  0.1175891E+13              Line 10(118) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7080000E+03 -0.5635958E-02 -0.8413624E+06 -0.1107257E+04  0.3313694E+03  0.1175890E+13              Line 10(119) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7140000E+03 -0.5016234E-02 -0.8425370E+06  0.7866441E+03  0.2999309E+03  0.1175890E+13              Line 10(120) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03 -0.4422304E-02 -0.8328936E+06  0.2493012E+04  0.2688585E+03  0.1175891E+13              Line 10(121) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7260000E+03 -0.3853873E-02 -0.8135508E+06  0.4014184E+04  0.2381986E+03  0.1175892E+13              Line 10(122) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7320000E+03 -0.3310349E-02 -0.7856129E+06  0.5352715E+04  0.2079784E+03  0.1175893E+13              Line 10(123) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7380000E+03 -0.2790876E-02 -0.7501686E+06  0.6511271E+04  0.1782072E+03  0.1175895E+13              Line 10(124) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7440000E+03 -0.2294370E-02 -0.7082904E+06  0.7492523E+04  0.1488768E+03  0.1175896E+13              Line 10(125) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7500000E+03 -0.1819548E-02 -0.6610354E+06  0.8299042E+04  0.1199627E+03  0.1175896E+13              Line 10(126) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7560000E+03 -0.1364964E-02 -0.6094455E+06  0.8933205E+04  0.9142481E+02  0.1175896E+13              Line 10(127) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7620000E+03 -0.9290378E-03 -0.5545493E+06  0.9397106E+04  0.6320901E+02  0.1175896E+13              Line 10(128) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7680000E+03 -0.5100892E-03 -0.4973641E+06  0.9692478E+04  0.3524827E+02  0.1175896E+13              Line 10(129) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7740000E+03 -0.1063673E-03 -0.4388977E+06  0.9820616E+04  0.7464327E+01  0.1175896E+13              Line 10(130) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+03  0.2839177E-03 -0.3801519E+06  0.9782316E+04 -0.2023071E+02  0.1175896E+13              Line 10(131) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7860000E+03  0.6625644E-03 -0.3221251E+06  0.9577827E+04 -0.4793244E+02  0.1175896E+13              Line 10(132) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7920000E+03  0.1031349E-02 -0.2658159E+06  0.9206803E+04 -0.7574210E+02  0.1175896E+13              Line 10(133) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7980000E+03  0.1391996E-02 -0.2122270E+06  0.8668284E+04 -0.1037644E+03  0.1175896E+13              Line 10(134) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8040000E+03  0.1746146E-02 -0.1623684E+06  0.7960677E+04 -0.1321047E+03  0.1175896E+13              Line 10(135) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8100000E+03  0.2095325E-02 -0.1172615E+06  0.7081762E+04 -0.1608670E+03  0.1175896E+13              Line 10(136) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8160000E+03  0.2440913E-02 -0.7794303E+05  0.6028710E+04 -0.1901502E+03  0.1175896E+13              Line 10(137) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8220000E+03  0.2784116E-02 -0.4546804E+05  0.4798124E+04 -0.2200452E+03  0.1175896E+13              Line 10(138) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8280000E+03  0.3125926E-02 -0.2091355E+05  0.3386093E+04 -0.2506318E+03  0.1175896E+13              Line 10(139) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8340000E+03  0.3467097E-02 -0.5381308E+04  0.1788275E+04 -0.2819742E+03  0.1175896E+13              Line 10(140) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+03  0.3808102E-02  0.0000000E+00  0.0000000E+00 -0.3141173E+03  0.1175896E+13              Line 10(141) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.9847487E+00 -0.2376493E+08  0.1000000E+06  0.0000000E+00  0.1864527E+13              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.9773898E+00 -0.2315905E+08  0.1000000E+06  0.0000000E+00  0.1864527E+13              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.9695837E+00 -0.2255280E+08  0.1000000E+06  0.0000000E+00  0.1892565E+13              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.9613486E+00 -0.2194621E+08  0.1000000E+06  0.0000000E+00  0.1907670E+13              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.9526994E+00 -0.2133930E+08  0.1000000E+06  0.0000000E+00  0.1923705E+13              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.9436509E+00 -0.2073206E+08  0.1000000E+06  0.0000000E+00  0.1940712E+13              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.9342178E+00 -0.2012451E+08  0.1000000E+06  0.0000000E+00  0.1958609E+13              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.9244148E+00 -0.1951667E+08  0.1000000E+06  0.0000000E+00  0.1977690E+13              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.9142565E+00 -0.1890854E+08  0.1000000E+06  0.0000000E+00  0.1997937E+13              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.9037575E+00 -0.1830014E+08  0.1000000E+06  0.0000000E+00  0.2019318E+13              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.8929323E+00 -0.1769148E+08  0.1000000E+06  0.0000000E+00  0.2042207E+13              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.8817952E+00 -0.1708257E+08  0.1000000E+06  0.0000000E+00  0.2066264E+13              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.8703604E+00 -0.1647342E+08  0.1000000E+06  0.0000000E+00  0.2109924E+13              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.8586446E+00 -0.1586405E+08  0.1000000E+06  0.0000000E+00  0.2575662E+13              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.8467071E+00 -0.1525450E+08  0.1000000E+06  0.0000000E+00  0.2576791E+13              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.8345564E+00 -0.1464478E+08  0.1000000E+06  0.0000000E+00  0.2578016E+13              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.8222013E+00 -0.1403490E+08  0.1000000E+06  0.0000000E+00  0.2579041E+13              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.8096502E+00 -0.1342486E+08  0.1000000E+06  0.0000000E+00  0.2580061E+13              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.7969118E+00 -0.1281467E+08  0.1000000E+06  0.0000000E+00  0.2581118E+13              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.7839947E+00 -0.1220433E+08  0.1000000E+06  0.0000000E+00  0.2581905E+13              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.7709075E+00 -0.1159386E+08  0.1000000E+06  0.0000000E+00  0.2582775E+13              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.7576586E+00 -0.1098326E+08  0.1000000E+06  0.0000000E+00  0.2583507E+13              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.7442566E+00 -0.1037254E+08  0.1000000E+06  0.0000000E+00  0.2584096E+13              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.7307102E+00 -0.9761704E+07  0.1000000E+06  0.0000000E+00  0.2584758E+13              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.7170278E+00 -0.9150758E+07  0.9978306E+05 -0.7231245E+02  0.2585103E+13              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.7032180E+00 -0.8542313E+07  0.9933323E+05 -0.7763134E+02  0.2585441E+13              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.6892892E+00 -0.7936568E+07  0.9885156E+05 -0.8292639E+02  0.2585749E+13              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.6752500E+00 -0.7333720E+07  0.9833820E+05 -0.8819370E+02  0.2585834E+13              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.6611086E+00 -0.6733965E+07  0.9779333E+05 -0.9342932E+02  0.2585934E+13              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.6468735E+00 -0.6137499E+07  0.9721715E+05 -0.9862917E+02  0.2585998E+13              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.6325529E+00 -0.5544515E+07  0.9660990E+05 -0.1037891E+03  0.2586026E+13              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.6181552E+00 -0.4955206E+07  0.9597182E+05 -0.1089047E+03  0.2586061E+13              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.6036885E+00 -0.4369762E+07  0.9530319E+05 -0.1139718E+03  0.2586081E+13              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.5891609E+00 -0.3788372E+07  0.9460432E+05 -0.1189856E+03  0.2586101E+13              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03  0.5745806E+00 -0.3211223E+07  0.9387553E+05 -0.1239416E+03  0.2586128E+13              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03  0.5599557E+00 -0.2638501E+07  0.9311720E+05 -0.1288349E+03  0.2586136E+13              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.5452939E+00 -0.2070388E+07  0.9232972E+05 -0.1336606E+03  0.2586148E+13              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03  0.5306034E+00 -0.1507063E+07  0.9151350E+05 -0.1384134E+03  0.2586163E+13              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03  0.5158919E+00 -0.9487041E+06  0.9066899E+05 -0.1430882E+03  0.2586163E+13              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03  0.5011672E+00 -0.3954859E+06  0.8979669E+05 -0.1476793E+03  0.2586163E+13              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03  0.4864370E+00  0.1524202E+06  0.8889711E+05 -0.1521810E+03  0.2586163E+13              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03  0.4717088E+00  0.6948460E+06  0.8797080E+05 -0.1565873E+03  0.2586163E+13              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03  0.4569904E+00  0.1231627E+07  0.8701837E+05 -0.1608920E+03  0.2586163E+13              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03  0.4422891E+00  0.1762602E+07  0.8604042E+05 -0.1650886E+03  0.2586158E+13              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03  0.4276124E+00  0.2287615E+07  0.8503765E+05 -0.1691702E+03  0.2586142E+13              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03  0.4129675E+00  0.2806511E+07  0.8401075E+05 -0.1731296E+03  0.2586133E+13              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03  0.3983616E+00  0.3319144E+07  0.8296048E+05 -0.1769593E+03  0.2586123E+13              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03  0.3838020E+00  0.3825369E+07  0.8188765E+05 -0.1806514E+03  0.2586100E+13              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03  0.3692956E+00  0.4325049E+07  0.8079310E+05 -0.1841973E+03  0.2586082E+13              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03  0.3548494E+00  0.4818049E+07  0.7967775E+05 -0.1875882E+03  0.2586069E+13              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03  0.3404703E+00  0.5304242E+07  0.7854254E+05 -0.1908143E+03  0.2586039E+13              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03  0.3261651E+00  0.5783507E+07  0.7738850E+05 -0.1938656E+03  0.2586014E+13              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03  0.3119403E+00  0.6255728E+07  0.7621671E+05 -0.1967309E+03  0.2585993E+13              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03  0.2978026E+00  0.6720797E+07  0.7502832E+05 -0.1993984E+03  0.2585936E+13              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03  0.2837585E+00  0.7178613E+07  0.7382456E+05 -0.2018552E+03  0.2585858E+13              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03  0.2698144E+00  0.7629083E+07  0.7260673E+05 -0.2040874E+03  0.2585791E+13              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03  0.2559764E+00  0.8072120E+07  0.7137623E+05 -0.2060795E+03  0.2585732E+13              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03  0.2422509E+00  0.8507648E+07  0.7013455E+05 -0.2078145E+03  0.2585461E+13              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03  0.2286438E+00  0.8935600E+07  0.6888329E+05 -0.2092738E+03  0.2585217E+13              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03  0.2151611E+00  0.9355919E+07  0.6762416E+05 -0.2104363E+03  0.2584999E+13              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03  0.2018087E+00  0.9768558E+07  0.6508841E+05 -0.6348115E+03  0.2584750E+13              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03  0.1885924E+00  0.1015824E+08  0.5900783E+05 -0.1392049E+04  0.1169387E+13              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03  0.1756888E+00  0.1049755E+08  0.5074372E+05 -0.1362654E+04  0.8622537E+12              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03  0.1632235E+00  0.1078746E+08  0.4266935E+05 -0.1328802E+04  0.8417522E+12              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03  0.1512195E+00  0.1102916E+08  0.3481083E+05 -0.1290706E+04  0.8251299E+12              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03  0.1396968E+00  0.1122401E+08  0.2719279E+05 -0.1248642E+04  0.8121081E+12              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03  0.1286716E+00  0.1137351E+08  0.1983802E+05 -0.1202946E+04  0.8021932E+12              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03  0.1181568E+00  0.1147929E+08  0.1276718E+05 -0.1154001E+04  0.7953901E+12              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03  0.1081615E+00  0.1154312E+08  0.5998480E+04 -0.1102233E+04  0.7912271E+12              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03  0.9869148E-01  0.1156685E+08 -0.4525148E+03 -0.1048098E+04  0.7897019E+12              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03  0.8974873E-01  0.1155242E+08 -0.6573033E+04 -0.9920744E+03  0.7906268E+12              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03  0.8133201E-01  0.1150186E+08 -0.1235320E+05 -0.9346491E+03  0.7939056E+12              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03  0.7343685E-01  0.1141723E+08 -0.1778609E+05 -0.8763115E+03  0.7993836E+12              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03  0.6605585E-01  0.1130065E+08 -0.2286765E+05 -0.8175425E+03  0.8069572E+12              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03  0.5917900E-01  0.1115423E+08 -0.2759670E+05 -0.7588067E+03  0.8167447E+12              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03  0.5279381E-01  0.1098010E+08 -0.3197475E+05 -0.7005441E+03  0.8285096E+12              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03  0.4688571E-01  0.1078037E+08 -0.3600588E+05 -0.6431654E+03  0.8422388E+12              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03  0.4143840E-01  0.1055711E+08 -0.3969651E+05 -0.5870466E+03  0.8580080E+12              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03  0.3643404E-01  0.1031237E+08 -0.4305523E+05 -0.5325254E+03  0.8893086E+12              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03  0.3184714E-01  0.1004812E+08 -0.4609223E+05 -0.4798099E+03  0.1169612E+13              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03  0.2756951E-01  0.9766353E+07 -0.4881527E+05 -0.4278685E+03  0.1170214E+13              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03  0.2359233E-01  0.9468942E+07 -0.5122966E+05 -0.3769291E+03  0.1170863E+13              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03  0.1990629E-01  0.9157728E+07 -0.5334206E+05 -0.3272053E+03  0.1171432E+13              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03  0.1650168E-01  0.8834510E+07 -0.5516037E+05 -0.2788958E+03  0.1172065E+13              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03  0.1336842E-01  0.8501034E+07 -0.5669360E+05 -0.2321825E+03  0.1172595E+13              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03  0.1049615E-01  0.8158991E+07 -0.5795184E+05 -0.1872303E+03  0.1173156E+13              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03  0.7874254E-02  0.7810007E+07 -0.5894609E+05 -0.1441858E+03  0.1173622E+13              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03  0.5491923E-02  0.7455641E+07 -0.5968818E+05 -0.1031775E+03  0.1174080E+13              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03  0.3338200E-02  0.7097378E+07 -0.6019066E+05 -0.6431460E+02  0.1174446E+13              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03  0.1402030E-02  0.6736625E+07 -0.6046666E+05 -0.2768798E+02  0.1174780E+13              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03 -0.3277018E-03  0.6374710E+07 -0.6052987E+05  0.6619215E+01  0.1175026E+13              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03 -0.1862128E-02  0.6012878E+07 -0.6039540E+05  0.3820589E+02  0.1175229E+13              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03 -0.3212366E-02  0.5652273E+07 -0.6007985E+05  0.6697687E+02  0.1175365E+13              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03 -0.4389481E-02  0.5293942E+07 -0.5959979E+05  0.9304082E+02  0.1175460E+13              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03 -0.5404462E-02  0.4938830E+07 -0.5897115E+05  0.1165064E+03  0.1175530E+13              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03 -0.6268195E-02  0.4587791E+07 -0.5820919E+05  0.1374825E+03  0.1175581E+13              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03 -0.6991435E-02  0.4241589E+07 -0.5698162E+05  0.2717059E+03  0.1175628E+13              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03 -0.7584789E-02  0.3905065E+07 -0.5526351E+05  0.3009962E+03  0.1175668E+13              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03 -0.8058566E-02  0.3579280E+07 -0.5338107E+05  0.3264851E+03  0.1175708E+13              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03 -0.8422747E-02  0.3265162E+07 -0.5135672E+05  0.3482994E+03  0.1175737E+13              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03 -0.8686951E-02  0.2963503E+07 -0.4921208E+05  0.3665783E+03  0.1175771E+13              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6060000E+03 -0.8860418E-02  0.2674967E+07 -0.4696793E+05  0.3814719E+03  0.1175791E+13              Line 10(102) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03 -0.8951984E-02  0.2400099E+07 -0.4464410E+05  0.3931393E+03  0.1175812E+13              Line 10(103) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6180000E+03 -0.8970066E-02  0.2139326E+07 -0.4225944E+05  0.4017471E+03  0.1175833E+13              Line 10(104) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6240000E+03 -0.8922649E-02  0.1892963E+07 -0.3983180E+05  0.4074679E+03  0.1175844E+13              Line 10(105) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+03 -0.8817276E-02  0.1661222E+07 -0.3737796E+05  0.4104783E+03  0.1175858E+13              Line 10(106) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6360000E+03 -0.8661044E-02  0.1444218E+07 -0.3491365E+05  0.4109577E+03  0.1175872E+13              Line 10(107) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6420000E+03 -0.8460596E-02  0.1241973E+07 -0.3245352E+05  0.4090868E+03  0.1175876E+13              Line 10(108) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03 -0.8222124E-02  0.1054425E+07 -0.3001112E+05  0.4050455E+03  0.1175881E+13              Line 10(109) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6540000E+03 -0.7951371E-02  0.8814320E+06 -0.2759895E+05  0.3990121E+03  0.1175888E+13              Line 10(110) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+03 -0.7653632E-02  0.7227824E+06 -0.2522842E+05  0.3911619E+03  0.1175896E+13              Line 10(111) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6660000E+03 -0.7333766E-02  0.5781969E+06 -0.2290994E+05  0.3816654E+03  0.1175896E+13              Line 10(112) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6720000E+03 -0.6996198E-02  0.4473371E+06 -0.2065288E+05  0.3706876E+03  0.1175896E+13              Line 10(113) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6780000E+03 -0.6644935E-02  0.3298112E+06 -0.1846566E+05  0.3583866E+03  0.1175896E+13              Line 10(114) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03 -0.6283575E-02  0.2251791E+06 -0.1635576E+05  0.3449126E+03  0.1175896E+13              Line 10(115) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6900000E+03 -0.5915321E-02  0.1329583E+06 -0.1432980E+05  0.3304073E+03  0.1175896E+13              Line 10(116) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6960000E+03 -0.5542997E-02  0.5262900E+05 -0.1239357E+05  0.3150024E+03  0.1175896E+13              Line 10(117) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7020000E+03 -0.5169061E-02 -0.1636155E+05 -0.1055211E+05  0.2988199E+03  0.1175896E+13              Line 10(118) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7080000E+03 -0.4795626E-02 -0.7459419E+05 -0.8809737E+04  0.2819704E+03  0.1175896E+13              Line 10(119) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7140000E+03 -0.4424475E-02 -0.1226741E+06 -0.7170165E+04  0.2645535E+03  0.1175896E+13              Line 10(120) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03 -0.4057079E-02 -0.1612270E+06 -0.5636534E+04  0.2466569E+03  0.1175896E+13              Line 10(121) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7260000E+03 -0.3694620E-02 -0.1908963E+06 -0.4211494E+04  0.2283564E+03  0.1175896E+13              Line 10(122) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7320000E+03 -0.3338005E-02 -0.2123402E+06 -0.2897277E+04  0.2097158E+03  0.1175896E+13              Line 10(123) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7380000E+03 -0.2987890E-02 -0.2262291E+06 -0.1695770E+04  0.1907866E+03  0.1175896E+13              Line 10(124) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7440000E+03 -0.2644702E-02 -0.2332441E+06 -0.6085857E+03  0.1716082E+03  0.1175896E+13              Line 10(125) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7500000E+03 -0.2308654E-02 -0.2340755E+06  0.3628645E+03  0.1522085E+03  0.1175896E+13              Line 10(126) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7560000E+03 -0.1979772E-02 -0.2294216E+06  0.1217301E+04  0.1326037E+03  0.1175896E+13              Line 10(127) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7620000E+03 -0.1657915E-02 -0.2199885E+06  0.1953509E+04  0.1127991E+03  0.1175896E+13              Line 10(128) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7680000E+03 -0.1342792E-02 -0.2064891E+06  0.2570275E+04  0.9278946E+02  0.1175896E+13              Line 10(129) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7740000E+03 -0.1033991E-02 -0.1896443E+06  0.3066324E+04  0.7256009E+02  0.1175896E+13              Line 10(130) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+03 -0.7309953E-03 -0.1701827E+06  0.3440266E+04  0.5208741E+02  0.1175896E+13              Line 10(131) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7860000E+03 -0.4332102E-03 -0.1488417E+06  0.3690549E+04  0.3134010E+02  0.1175896E+13              Line 10(132) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7920000E+03 -0.1399819E-03 -0.1263689E+06  0.3815410E+04  0.1028027E+02  0.1175896E+13              Line 10(133) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7980000E+03  0.1493777E-03 -0.1035229E+06  0.3812845E+04 -0.1113519E+02  0.1175896E+13              Line 10(134) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8040000E+03  0.4355679E-03 -0.8107519E+05  0.3680580E+04 -0.3295311E+02  0.1175896E+13              Line 10(135) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8100000E+03  0.7192760E-03 -0.5981183E+05  0.3416054E+04 -0.5522235E+02  0.1175896E+13              Line 10(136) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8160000E+03  0.1001153E-02 -0.4053501E+05  0.3016411E+04 -0.7799187E+02  0.1175896E+13              Line 10(137) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8220000E+03  0.1281789E-02 -0.2406491E+05  0.2478509E+04 -0.1013087E+03  0.1175896E+13              Line 10(138) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8280000E+03  0.1561688E-02 -0.1124133E+05  0.1798937E+04 -0.1252155E+03  0.1175896E+13              Line 10(139) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8340000E+03  0.1841243E-02 -0.2925229E+04  0.9740452E+03 -0.1497483E+03  0.1175896E+13              Line 10(140) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+03  0.2120709E-02  0.0000000E+00  0.0000000E+00 -0.1749334E+03  0.1175896E+13              Line 10(141) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.0000000E+00  0.5000000E+00 -0.2187799E+08  0.8407442E+05  0.0000000E+00  0.1781438E+13              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.4997789E+00 -0.2137341E+08  0.8407391E+05  0.0000000E+00  0.1781438E+13              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.4991260E+00 -0.2086857E+08  0.8407391E+05  0.0000000E+00  0.1801611E+13              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.4980560E+00 -0.2036349E+08  0.8407391E+05  0.0000000E+00  0.1812533E+13              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.4965815E+00 -0.1985816E+08  0.8407391E+05  0.0000000E+00  0.1823991E+13              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.4947152E+00 -0.1935260E+08  0.8407391E+05  0.0000000E+00  0.1836149E+13              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.4924694E+00 -0.1884681E+08  0.8407391E+05  0.0000000E+00  0.1848946E+13              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.4898566E+00 -0.1834080E+08  0.8407391E+05  0.0000000E+00  0.1862491E+13              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.4868893E+00 -0.1783457E+08  0.8407391E+05  0.0000000E+00  0.1876825E+13              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.4835800E+00 -0.1732814E+08  0.8407391E+05  0.0000000E+00  0.1891992E+13              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.4799409E+00 -0.1682152E+08  0.8407391E+05  0.0000000E+00  0.1908198E+13              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.4759845E+00 -0.1631470E+08  0.8407391E+05  0.0000000E+00  0.1925272E+13              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.4717230E+00 -0.1580770E+08  0.8407391E+05  0.0000000E+00  0.1943682E+13              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.4671687E+00 -0.1530052E+08  0.8407391E+05  0.0000000E+00  0.1962934E+13              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.4623338E+00 -0.1479318E+08  0.8407391E+05  0.0000000E+00  0.2013566E+13              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.4572345E+00 -0.1428567E+08  0.8407391E+05  0.0000000E+00  0.2587341E+13              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.4519363E+00 -0.1377805E+08  0.8407391E+05  0.0000000E+00  0.2588645E+13              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.4464466E+00 -0.1327031E+08  0.8407391E+05  0.0000000E+00  0.2589802E+13              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.4407724E+00 -0.1276247E+08  0.8407391E+05  0.0000000E+00  0.2590910E+13              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.4349208E+00 -0.1225451E+08  0.8407391E+05  0.0000000E+00  0.2591863E+13              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.4288991E+00 -0.1174646E+08  0.8407391E+05  0.0000000E+00  0.2592900E+13              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.4227142E+00 -0.1123830E+08  0.8407391E+05  0.0000000E+00  0.2593941E+13              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.4163734E+00 -0.1073005E+08  0.8407391E+05  0.0000000E+00  0.2594737E+13              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.4098837E+00 -0.1022172E+08  0.8407391E+05  0.0000000E+00  0.2595613E+13              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.4032523E+00 -0.9713294E+07  0.8389485E+05 -0.5968817E+02  0.2596558E+13              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.3964861E+00 -0.9206939E+07  0.8352339E+05 -0.6413252E+02  0.2597145E+13              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.3895924E+00 -0.8702817E+07  0.8312530E+05 -0.6856321E+02  0.2597797E+13              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.3825780E+00 -0.8201091E+07  0.8270068E+05 -0.7297683E+02  0.2598526E+13              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.3754501E+00 -0.7701924E+07  0.8224964E+05 -0.7736992E+02  0.2598923E+13              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.3682154E+00 -0.7205478E+07  0.8177231E+05 -0.8173893E+02  0.2599288E+13              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.3608810E+00 -0.6711914E+07  0.8126885E+05 -0.8608025E+02  0.2599704E+13              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.3534536E+00 -0.6221394E+07  0.8073944E+05 -0.9039022E+02  0.2599947E+13              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.3459400E+00 -0.5734077E+07  0.8018428E+05 -0.9466508E+02  0.2600036E+13              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.3383471E+00 -0.5250119E+07  0.7960358E+05 -0.9890100E+02  0.2600141E+13              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03  0.3306815E+00 -0.4769678E+07  0.7899759E+05 -0.1030941E+03  0.2600239E+13              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03  0.3229498E+00 -0.4292910E+07  0.7836659E+05 -0.1072403E+03  0.2600253E+13              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.3151587E+00 -0.3819966E+07  0.7771086E+05 -0.1113355E+03  0.2600269E+13              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03  0.3073148E+00 -0.3350998E+07  0.7703073E+05 -0.1153755E+03  0.2600290E+13              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03  0.2994244E+00 -0.2886156E+07  0.7632654E+05 -0.1193560E+03  0.2600300E+13              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03  0.2914941E+00 -0.2425587E+07  0.7559865E+05 -0.1232726E+03  0.2600308E+13              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03  0.2835301E+00 -0.1969436E+07  0.7484747E+05 -0.1271206E+03  0.2600319E+13              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03  0.2755390E+00 -0.1517845E+07  0.7407342E+05 -0.1308954E+03  0.2600331E+13              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03  0.2675268E+00 -0.1070953E+07  0.7327696E+05 -0.1345921E+03  0.2600331E+13              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03  0.2594998E+00 -0.6288976E+06  0.7245857E+05 -0.1382057E+03  0.2600331E+13              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03  0.2514640E+00 -0.1918125E+06  0.7161876E+05 -0.1417309E+03  0.2600331E+13              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03  0.2434257E+00  0.2401719E+06  0.7075808E+05 -0.1451623E+03  0.2600331E+13              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03  0.2353906E+00  0.6669285E+06  0.6987711E+05 -0.1484944E+03  0.2600331E+13              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03  0.2273648E+00  0.1088334E+07  0.6897646E+05 -0.1517211E+03  0.2600331E+13              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03  0.2193540E+00  0.1504268E+07  0.6805679E+05 -0.1548365E+03  0.2600331E+13              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03  0.2113641E+00  0.1914616E+07  0.6711878E+05 -0.1578341E+03  0.2600321E+13              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03  0.2034007E+00  0.2319265E+07  0.6616315E+05 -0.1607072E+03  0.2600310E+13              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03  0.1954694E+00  0.2718110E+07  0.6519068E+05 -0.1634486E+03  0.2600303E+13              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03  0.1875757E+00  0.3111048E+07  0.6420218E+05 -0.1660509E+03  0.2600297E+13              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03  0.1797251E+00  0.3497983E+07  0.6319851E+05 -0.1685061E+03  0.2600283E+13              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03  0.1719229E+00  0.3878822E+07  0.6218058E+05 -0.1708058E+03  0.2600267E+13              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03  0.1641744E+00  0.4253480E+07  0.6114934E+05 -0.1729408E+03  0.2600254E+13              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03  0.1564848E+00  0.4621877E+07  0.6010581E+05 -0.1749015E+03  0.2600243E+13              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03  0.1488592E+00  0.4983939E+07  0.5905107E+05 -0.1766774E+03  0.2600207E+13              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03  0.1413026E+00  0.5339599E+07  0.5798627E+05 -0.1782572E+03  0.2600120E+13              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03  0.1338200E+00  0.5688798E+07  0.5691261E+05 -0.1796285E+03  0.2600045E+13              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03  0.1264161E+00  0.6031483E+07  0.5508609E+05 -0.4292129E+03  0.2599980E+13              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03  0.1190957E+00  0.6358666E+07  0.5067690E+05 -0.1040517E+04  0.1188127E+13              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03  0.1119679E+00  0.6648274E+07  0.4451545E+05 -0.1013298E+04  0.1187716E+13              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03  0.1050417E+00  0.6901283E+07  0.3852281E+05 -0.9842508E+03  0.1187221E+13              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03  0.9832478E-01  0.7118734E+07  0.3270961E+05 -0.9534811E+03  0.1186805E+13              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03  0.9182378E-01  0.7301730E+07  0.2708585E+05 -0.9211054E+03  0.1186474E+13              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03  0.8554432E-01  0.7451432E+07  0.2166078E+05 -0.8872508E+03  0.1186189E+13              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03  0.7949100E-01  0.7569059E+07  0.1644287E+05 -0.8520543E+03  0.1185909E+13              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03  0.7366746E-01  0.7655873E+07  0.1143972E+05 -0.8156611E+03  0.1185709E+13              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03  0.6807636E-01  0.7713184E+07  0.6658068E+04 -0.7782235E+03  0.1185579E+13              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03  0.6271947E-01  0.7742339E+07  0.2103699E+04 -0.7398996E+03  0.1185513E+13              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03  0.5759769E-01  0.7744716E+07 -0.2218556E+04 -0.7008520E+03  0.1185508E+13              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03  0.5271109E-01  0.7721721E+07 -0.6304850E+04 -0.6612460E+03  0.1185560E+13              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03  0.4805896E-01  0.7674781E+07 -0.1015233E+05 -0.6212486E+03  0.1185666E+13              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03  0.4363986E-01  0.7605336E+07 -0.1375916E+05 -0.5810269E+03  0.1185825E+13              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03  0.3945165E-01  0.7514835E+07 -0.1712448E+05 -0.5407469E+03  0.1186038E+13              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03  0.3549154E-01  0.7404731E+07 -0.2024844E+05 -0.5005720E+03  0.1186296E+13              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03  0.3175613E-01  0.7276471E+07 -0.2313214E+05 -0.4606619E+03  0.1186520E+13              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03  0.2824150E-01  0.7131495E+07 -0.2577764E+05 -0.4211717E+03  0.1186782E+13              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03  0.2494320E-01  0.6971227E+07 -0.2818791E+05 -0.3822503E+03  0.1187085E+13              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03  0.2185631E-01  0.6797071E+07 -0.3036678E+05 -0.3440400E+03  0.1187431E+13              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03  0.1897549E-01  0.6610407E+07 -0.3231892E+05 -0.3066749E+03  0.1187768E+13              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03  0.1629502E-01  0.6412581E+07 -0.3404979E+05 -0.2702808E+03  0.1188048E+13              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03  0.1380887E-01  0.6204909E+07 -0.3556556E+05 -0.2349743E+03  0.1188363E+13              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03  0.1151068E-01  0.5988665E+07 -0.3687306E+05 -0.2008621E+03  0.1188713E+13              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03  0.9393868E-02  0.5765081E+07 -0.3797977E+05 -0.1680406E+03  0.1188960E+13              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03  0.7451609E-02  0.5535343E+07 -0.3889368E+05 -0.1365957E+03  0.1189198E+13              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03  0.5676919E-02  0.5300587E+07 -0.3962328E+05 -0.1066025E+03  0.1189461E+13              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03  0.4062656E-02  0.5061897E+07 -0.4017746E+05 -0.7812485E+02  0.1189650E+13              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03  0.2601570E-02  0.4820303E+07 -0.4056548E+05 -0.5121565E+02  0.1189784E+13              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03  0.1286336E-02  0.4576777E+07 -0.4079688E+05 -0.2591668E+02  0.1189934E+13              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03  0.1095658E-03  0.4332236E+07 -0.4088140E+05 -0.2258577E+01  0.1190033E+13              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03 -0.9361484E-03  0.4087534E+07 -0.4082926E+05  0.1963919E+02  0.1190079E+13              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03 -0.1858214E-02  0.3843465E+07 -0.4065136E+05  0.3966180E+02  0.1190130E+13              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03 -0.2664020E-02  0.3600754E+07 -0.4035877E+05  0.5786830E+02  0.1190169E+13              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03 -0.3360911E-02  0.3360062E+07 -0.3996220E+05  0.7432117E+02  0.1190190E+13              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03 -0.3956169E-02  0.3121983E+07 -0.3927785E+05  0.1537939E+03  0.1190215E+13              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03 -0.4456997E-02  0.2889385E+07 -0.3828568E+05  0.1769298E+03  0.1190237E+13              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03 -0.4870433E-02  0.2663104E+07 -0.3716273E+05  0.1973874E+03  0.1190252E+13              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03 -0.5203322E-02  0.2443880E+07 -0.3592484E+05  0.2152422E+03  0.1190269E+13              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03 -0.5462295E-02  0.2232361E+07 -0.3458738E+05  0.2305794E+03  0.1190288E+13              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6060000E+03 -0.5653750E-02  0.2029102E+07 -0.3316516E+05  0.2434932E+03  0.1190296E+13              Line 10(102) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03 -0.5783837E-02  0.1834572E+07 -0.3167243E+05  0.2540849E+03  0.1190306E+13              Line 10(103) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6180000E+03 -0.5858437E-02  0.1649155E+07 -0.3012278E+05  0.2624623E+03  0.1190317E+13              Line 10(104) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6240000E+03 -0.5883161E-02  0.1473158E+07 -0.2852918E+05  0.2687383E+03  0.1190329E+13              Line 10(105) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+03 -0.5863331E-02  0.1306808E+07 -0.2690388E+05  0.2730298E+03  0.1190332E+13              Line 10(106) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6360000E+03 -0.5803978E-02  0.1150264E+07 -0.2525842E+05  0.2754565E+03  0.1190336E+13              Line 10(107) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6420000E+03 -0.5709837E-02  0.1003615E+07 -0.2360363E+05  0.2761397E+03  0.1190340E+13              Line 10(108) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03 -0.5585344E-02  0.8668891E+06 -0.2194961E+05  0.2752016E+03  0.1190346E+13              Line 10(109) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6540000E+03 -0.5434632E-02  0.7400547E+06 -0.2030571E+05  0.2727637E+03  0.1190353E+13              Line 10(110) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+03 -0.5261540E-02  0.6230263E+06 -0.1868058E+05  0.2689462E+03  0.1190353E+13              Line 10(111) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6660000E+03 -0.5069604E-02  0.5156687E+06 -0.1708214E+05  0.2638673E+03  0.1190353E+13              Line 10(112) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6720000E+03 -0.4862074E-02  0.4178009E+06 -0.1551761E+05  0.2576415E+03  0.1190353E+13              Line 10(113) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6780000E+03 -0.4641908E-02  0.3292007E+06 -0.1399355E+05  0.2503797E+03  0.1190353E+13              Line 10(114) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03 -0.4411786E-02  0.2496082E+06 -0.1251585E+05  0.2421878E+03  0.1190353E+13              Line 10(115) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6900000E+03 -0.4174114E-02  0.1787299E+06 -0.1108979E+05  0.2331662E+03  0.1190353E+13              Line 10(116) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6960000E+03 -0.3931038E-02  0.1162423E+06 -0.9720058E+04  0.2234096E+03  0.1190353E+13              Line 10(117) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7020000E+03 -0.3684446E-02  0.6179536E+05 -0.8410813E+04  0.2130056E+03  0.1190353E+13              Line 10(118) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7080000E+03 -0.3435985E-02  0.1501551E+05 -0.7165691E+04  0.2020351E+03  0.1190353E+13              Line 10(119) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7140000E+03 -0.3187070E-02 -0.2449135E+05 -0.5987872E+04  0.1905713E+03  0.1190353E+13              Line 10(120) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03 -0.2938896E-02 -0.5713720E+05 -0.4880119E+04  0.1786797E+03  0.1190353E+13              Line 10(121) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7260000E+03 -0.2692449E-02 -0.8334955E+05 -0.3844826E+04  0.1664179E+03  0.1190353E+13              Line 10(122) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7320000E+03 -0.2448524E-02 -0.1035693E+06 -0.2884067E+04  0.1538351E+03  0.1190353E+13              Line 10(123) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7380000E+03 -0.2207730E-02 -0.1182492E+06 -0.1999644E+04  0.1409725E+03  0.1190353E+13              Line 10(124) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7440000E+03 -0.1970513E-02 -0.1278519E+06 -0.1193137E+04  0.1278630E+03  0.1190353E+13              Line 10(125) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7500000E+03 -0.1737163E-02 -0.1328492E+06 -0.4659549E+03  0.1145311E+03  0.1190353E+13              Line 10(126) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7560000E+03 -0.1507830E-02 -0.1337209E+06  0.1806200E+03  0.1009938E+03  0.1190353E+13              Line 10(127) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7620000E+03 -0.1282542E-02 -0.1309545E+06  0.7453821E+03  0.8726019E+02  0.1190353E+13              Line 10(128) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7680000E+03 -0.1061214E-02 -0.1250443E+06  0.1227159E+04  0.7333201E+02  0.1190353E+13              Line 10(129) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7740000E+03 -0.8436674E-03 -0.1164919E+06  0.1624767E+04  0.5920425E+02  0.1190353E+13              Line 10(130) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+03 -0.6296442E-03 -0.1058061E+06  0.1936977E+04  0.4486560E+02  0.1190353E+13              Line 10(131) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7860000E+03 -0.4188208E-03 -0.9350310E+05  0.2162471E+04  0.3029911E+02  0.1190353E+13              Line 10(132) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7920000E+03 -0.2108253E-03 -0.8010769E+05  0.2299818E+04  0.1548301E+02  0.1190353E+13              Line 10(133) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7980000E+03 -0.5252533E-05 -0.6615343E+05  0.2347441E+04  0.3915443E+00  0.1190353E+13              Line 10(134) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8040000E+03  0.1983196E-03 -0.5218388E+05  0.2303604E+04 -0.1500398E+02  0.1190353E+13              Line 10(135) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8100000E+03  0.4003135E-03 -0.3875353E+05  0.2166390E+04 -0.3073406E+02  0.1190353E+13              Line 10(136) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8160000E+03  0.6011353E-03 -0.2642889E+05  0.1933698E+04 -0.4682974E+02  0.1190353E+13              Line 10(137) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8220000E+03  0.8011579E-03 -0.1578965E+05  0.1603246E+04 -0.6332121E+02  0.1190353E+13              Line 10(138) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8280000E+03  0.1000703E-02 -0.7429689E+04  0.1172573E+04 -0.8023620E+02  0.1190353E+13              Line 10(139) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8340000E+03  0.1200023E-02 -0.1958093E+04  0.6390698E+03 -0.9759829E+02  0.1190353E+13              Line 10(140) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+03  0.1399284E-02  0.0000000E+00  0.0000000E+00 -0.1154250E+03  0.1190353E+13              Line 10(141) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 3
  0.6000000E+05  0.2738234E+01  0.2143710E+08 -0.1109508E+06 -0.7342890E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.1000000E+06  0.9847487E+00 -0.2376493E+08  0.1000000E+06 -0.1188247E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.8407442E+05  0.5000000E+00 -0.2187799E+08  0.8407442E+05  0.0000000E+00                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
