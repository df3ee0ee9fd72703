    3    2    0                                                                                         Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F
    2                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3a : Number of axial thrusts for conventional analysis
  137            0.4000000E+04  0.1530601E+05                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 1, Thrust 1
  0.6081919E+03  0.6179230E+08  0.9842520E-05                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.1216360E+04  0.6179107E+08  0.1968504E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.1824479E+04  0.6178901E+08  0.2952756E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.2432208E+04  0.6177809E+08  0.3937008E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.3038197E+04  0.6173617E+08  0.4921260E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.3641768E+04  0.6166727E+08  0.5905512E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.4242688E+04  0.6157959E+08  0.6889764E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.4840862E+04  0.6147894E+08  0.7874016E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.5436242E+04  0.6136914E+08  0.8858268E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.6028806E+04  0.6125267E+08  0.9842520E-04                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.6618539E+04  0.6113123E+08  0.1082677E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.6618539E+04  0.5603696E+08  0.1181102E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.6618539E+04  0.5172643E+08  0.1279528E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.6618539E+04  0.4803168E+08  0.1377953E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.6618539E+04  0.4482957E+08  0.1476378E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.6618539E+04  0.4202772E+08  0.1574803E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.6618539E+04  0.3955550E+08  0.1673228E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.6618539E+04  0.3735797E+08  0.1771654E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.6618539E+04  0.3539177E+08  0.1870079E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.6618539E+04  0.3362218E+08  0.1968504E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.6618539E+04  0.3202112E+08  0.2066929E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.6618539E+04  0.3056562E+08  0.2165354E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.6618539E+04  0.2923668E+08  0.2263780E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.6618539E+04  0.2801848E+08  0.2362205E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.6618539E+04  0.2689774E+08  0.2460630E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.6618539E+04  0.2586321E+08  0.2559055E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.6618539E+04  0.2490532E+08  0.2657480E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.6618539E+04  0.2401584E+08  0.2755906E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.6618539E+04  0.2318771E+08  0.2854331E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.6618539E+04  0.2241478E+08  0.2952756E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.6618539E+04  0.2169173E+08  0.3051181E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.6618539E+04  0.2101386E+08  0.3149606E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.6618539E+04  0.2037708E+08  0.3248031E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.6618539E+04  0.1977775E+08  0.3346457E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.6618539E+04  0.1921267E+08  0.3444882E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.6618539E+04  0.1867899E+08  0.3543307E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.6618539E+04  0.1817415E+08  0.3641732E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.6618539E+04  0.1769588E+08  0.3740157E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.6618539E+04  0.1724214E+08  0.3838583E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.6618539E+04  0.1640106E+08  0.4035433E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.6650875E+04  0.1571463E+08  0.4232283E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.6796488E+04  0.1534496E+08  0.4429134E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.6941983E+04  0.1500650E+08  0.4625984E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.7086028E+04  0.1469266E+08  0.4822835E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.7229811E+04  0.1440292E+08  0.5019685E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.7373003E+04  0.1413391E+08  0.5216535E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.7515285E+04  0.1388278E+08  0.5413386E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.7657458E+04  0.1364908E+08  0.5610236E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.7799154E+04  0.1343041E+08  0.5807087E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.7940027E+04  0.1322470E+08  0.6003937E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.8080795E+04  0.1303189E+08  0.6200787E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.8221458E+04  0.1285077E+08  0.6397638E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.8361457E+04  0.1267946E+08  0.6594488E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.8501012E+04  0.1251743E+08  0.6791339E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.8640466E+04  0.1236439E+08  0.6988189E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.8779818E+04  0.1221958E+08  0.7185039E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.8919066E+04  0.1208236E+08  0.7381890E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.9057522E+04  0.1195122E+08  0.7578740E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.9195846E+04  0.1182656E+08  0.7775591E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.9334071E+04  0.1170792E+08  0.7972441E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.9472196E+04  0.1159488E+08  0.8169291E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.9610221E+04  0.1148704E+08  0.8366142E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.9748145E+04  0.1138404E+08  0.8562992E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.9885463E+04  0.1128498E+08  0.8759843E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.1002263E+05  0.1119010E+08  0.8956693E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.1015970E+05  0.1109920E+08  0.9153543E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.1029668E+05  0.1101202E+08  0.9350394E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.1043355E+05  0.1092834E+08  0.9547244E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.1057033E+05  0.1084793E+08  0.9744094E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.1070701E+05  0.1077061E+08  0.9940945E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.1084358E+05  0.1069620E+08  0.1013780E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.1097978E+05  0.1062425E+08  0.1033465E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.1111576E+05  0.1055478E+08  0.1053150E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.1125164E+05  0.1048777E+08  0.1072835E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.1138742E+05  0.1042308E+08  0.1092520E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.1152311E+05  0.1036060E+08  0.1112205E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.1165870E+05  0.1030021E+08  0.1131890E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.1179419E+05  0.1024179E+08  0.1151575E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.1192958E+05  0.1018525E+08  0.1171260E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.1233369E+05  0.9866952E+07  0.1250000E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.1255761E+05  0.9450766E+07  0.1328740E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.1278087E+05  0.9080674E+07  0.1407480E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.1300040E+05  0.8747290E+07  0.1486220E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.1314750E+05  0.8401172E+07  0.1564961E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.1327802E+05  0.8078127E+07  0.1643701E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.1340536E+05  0.7782767E+07  0.1722441E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.1353229E+05  0.7513009E+07  0.1801181E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.1365881E+05  0.7265631E+07  0.1879921E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.1376888E+05  0.7029739E+07  0.1958661E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.1383789E+05  0.6791929E+07  0.2037402E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.1390541E+05  0.6571116E+07  0.2116142E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.1397249E+05  0.6365943E+07  0.2194882E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.1403692E+05  0.6173815E+07  0.2273622E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.1410112E+05  0.5994451E+07  0.2352362E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.1416509E+05  0.5826611E+07  0.2431102E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.1422882E+05  0.5669206E+07  0.2509843E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.1429149E+05  0.5520971E+07  0.2588583E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.1435268E+05  0.5380930E+07  0.2667323E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.1440112E+05  0.5244278E+07  0.2746063E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.1443248E+05  0.5109198E+07  0.2824803E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.1446267E+05  0.4981041E+07  0.2903543E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.1449272E+05  0.4859605E+07  0.2982283E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.1452083E+05  0.4743781E+07  0.3061024E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.1454835E+05  0.4633580E+07  0.3139764E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.1457574E+05  0.4528731E+07  0.3218504E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.1460300E+05  0.4428851E+07  0.3297244E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.1463014E+05  0.4333592E+07  0.3375984E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.1465714E+05  0.4242636E+07  0.3454724E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.1468401E+05  0.4155696E+07  0.3533465E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.1470932E+05  0.4072116E+07  0.3612205E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.1473417E+05  0.3991978E+07  0.3690945E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.1475890E+05  0.3915155E+07  0.3769685E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.1478351E+05  0.3841445E+07  0.3848425E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.1480800E+05  0.3770659E+07  0.3927165E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.1483236E+05  0.3702625E+07  0.4005906E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.1485660E+05  0.3637182E+07  0.4084646E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.1488070E+05  0.3574183E+07  0.4163386E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.1490467E+05  0.3513491E+07  0.4242126E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.1492708E+05  0.3454650E+07  0.4320866E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.1499899E+05  0.3129153E+07  0.4793307E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.1505184E+05  0.2858443E+07  0.5265748E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.1509445E+05  0.2630526E+07  0.5738189E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.1513437E+05  0.2436849E+07  0.6210630E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.1516914E+05  0.2269785E+07  0.6683071E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.1519765E+05  0.2123908E+07  0.7155512E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.1522365E+05  0.1995771E+07  0.7627953E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.1524857E+05  0.1882448E+07  0.8100394E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.1527132E+05  0.1781362E+07  0.8572835E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.1529319E+05  0.1690738E+07  0.9045276E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.1531308E+05  0.1608903E+07  0.9517717E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.1533105E+05  0.1534615E+07  0.9990157E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.1534849E+05  0.1466987E+07  0.1046260E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.1536018E+05  0.1404675E+07  0.1093504E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.1536613E+05  0.1347022E+07  0.1140748E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.1537134E+05  0.1293893E+07  0.1187992E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.1537234E+05  0.1244486E+07  0.1235236E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.1537234E+05  0.1198642E+07  0.1282480E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=137
  150            0.4000000E+04  0.0000000E+00                                                           Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section
  0.5085454E+09  0.5085454E+08  0.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=1
  0.1017091E+10  0.5085454E+08  0.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=2
  0.1525636E+10  0.5085454E+08  0.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=3
  0.2034182E+10  0.5085454E+08  0.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=4
  0.2542727E+10  0.5085454E+08  0.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=5
  0.3051272E+10  0.5085454E+08  0.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=6
  0.3559818E+10  0.5085454E+08  0.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=7
  0.4068363E+10  0.5085454E+08  0.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=8
  0.4576909E+10  0.5085454E+08  0.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=9
  0.5085454E+10  0.5085454E+08  0.1000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=10
  0.5593999E+10  0.5085454E+08  0.1100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=11
  0.6102545E+10  0.5085454E+08  0.1200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=12
  0.6611090E+10  0.5085454E+08  0.1300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=13
  0.7119636E+10  0.5085454E+08  0.1400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=14
  0.7628181E+10  0.5085454E+08  0.1500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=15
  0.8136726E+10  0.5085454E+08  0.1600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=16
  0.8645272E+10  0.5085454E+08  0.1700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=17
  0.9153817E+10  0.5085454E+08  0.1800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=18
  0.9662363E+10  0.5085454E+08  0.1900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=19
  0.1017091E+11  0.5085454E+08  0.2000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=20
  0.1067945E+11  0.5085454E+08  0.2100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=21
  0.1118800E+11  0.5085454E+08  0.2200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=22
  0.1169654E+11  0.5085454E+08  0.2300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=23
  0.1220509E+11  0.5085454E+08  0.2400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=24
  0.1271364E+11  0.5085454E+08  0.2500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=25
  0.1322218E+11  0.5085454E+08  0.2600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=26
  0.1373073E+11  0.5085454E+08  0.2700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=27
  0.1423927E+11  0.5085454E+08  0.2800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=28
  0.1474782E+11  0.5085454E+08  0.2900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=29
  0.1525636E+11  0.5085454E+08  0.3000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=30
  0.1576491E+11  0.5085454E+08  0.3100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=31
  0.1627345E+11  0.5085454E+08  0.3200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=32
  0.1678200E+11  0.5085454E+08  0.3300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=33
  0.1729054E+11  0.5085454E+08  0.3400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=34
  0.1779909E+11  0.5085454E+08  0.3500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=35
  0.1830763E+11  0.5085454E+08  0.3600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=36
  0.1881618E+11  0.5085454E+08  0.3700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=37
  0.1932473E+11  0.5085454E+08  0.3800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=38
  0.1983327E+11  0.5085454E+08  0.3900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=39
  0.2034182E+11  0.5085454E+08  0.4000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=40
  0.2085036E+11  0.5085454E+08  0.4100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=41
  0.2135891E+11  0.5085454E+08  0.4200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=42
  0.2186745E+11  0.5085454E+08  0.4300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=43
  0.2237600E+11  0.5085454E+08  0.4400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=44
  0.2288454E+11  0.5085454E+08  0.4500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=45
  0.2339309E+11  0.5085454E+08  0.4600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=46
  0.2390163E+11  0.5085454E+08  0.4700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=47
  0.2441018E+11  0.5085454E+08  0.4800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=48
  0.2491872E+11  0.5085454E+08  0.4900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=49
  0.2542727E+11  0.5085454E+08  0.5000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=50
  0.2593582E+11  0.5085454E+08  0.5100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=51
  0.2644436E+11  0.5085454E+08  0.5200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=52
  0.2695291E+11  0.5085454E+08  0.5300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=53
  0.2746145E+11  0.5085454E+08  0.5400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=54
  0.2797000E+11  0.5085454E+08  0.5500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=55
  0.2847854E+11  0.5085454E+08  0.5600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=56
  0.2898709E+11  0.5085454E+08  0.5700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=57
  0.2949563E+11  0.5085454E+08  0.5800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=58
  0.3000418E+11  0.5085454E+08  0.5900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=59
  0.3051272E+11  0.5085454E+08  0.6000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=60
  0.3102127E+11  0.5085454E+08  0.6100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=61
  0.3152981E+11  0.5085454E+08  0.6200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=62
  0.3203836E+11  0.5085454E+08  0.6300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=63
  0.3254691E+11  0.5085454E+08  0.6400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=64
  0.3305545E+11  0.5085454E+08  0.6500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=65
  0.3356400E+11  0.5085454E+08  0.6600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=66
  0.3407254E+11  0.5085454E+08  0.6700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=67
  0.3458109E+11  0.5085454E+08  0.6800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=68
  0.3508963E+11  0.5085454E+08  0.6900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=69
  0.3559818E+11  0.5085454E+08  0.7000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=70
  0.3610672E+11  0.5085454E+08  0.7100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=71
  0.3661527E+11  0.5085454E+08  0.7200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=72
  0.3712381E+11  0.5085454E+08  0.7300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=73
  0.3763236E+11  0.5085454E+08  0.7400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=74
  0.3814091E+11  0.5085454E+08  0.7500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=75
  0.3864945E+11  0.5085454E+08  0.7600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=76
  0.3915800E+11  0.5085454E+08  0.7700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=77
  0.3966654E+11  0.5085454E+08  0.7800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=78
  0.4017509E+11  0.5085454E+08  0.7900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=79
  0.4068363E+11  0.5085454E+08  0.8000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=80
  0.4119218E+11  0.5085454E+08  0.8100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=81
  0.4170072E+11  0.5085454E+08  0.8200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=82
  0.4220927E+11  0.5085454E+08  0.8300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=83
  0.4271781E+11  0.5085454E+08  0.8400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=84
  0.4322636E+11  0.5085454E+08  0.8500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=85
  0.4373490E+11  0.5085454E+08  0.8600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=86
  0.4424345E+11  0.5085454E+08  0.8700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=87
  0.4475200E+11  0.5085454E+08  0.8800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=88
  0.4526054E+11  0.5085454E+08  0.8900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=89
  0.4576909E+11  0.5085454E+08  0.9000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=90
  0.4627763E+11  0.5085454E+08  0.9100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=91
  0.4678618E+11  0.5085454E+08  0.9200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=92
  0.4729472E+11  0.5085454E+08  0.9300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=93
  0.4780327E+11  0.5085454E+08  0.9400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=94
  0.4831181E+11  0.5085454E+08  0.9500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=95
  0.4882036E+11  0.5085454E+08  0.9600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=96
  0.4932890E+11  0.5085454E+08  0.9700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=97
  0.4983745E+11  0.5085454E+08  0.9800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=98
  0.5034599E+11  0.5085454E+08  0.9900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=99
  0.5085454E+11  0.5085454E+08  0.1000000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=100
  0.5136309E+11  0.5085454E+08  0.1010000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=101
  0.5187163E+11  0.5085454E+08  0.1020000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=102
  0.5238018E+11  0.5085454E+08  0.1030000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=103
  0.5288872E+11  0.5085454E+08  0.1040000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=104
  0.5339727E+11  0.5085454E+08  0.1050000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=105
  0.5390581E+11  0.5085454E+08  0.1060000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=106
  0.5441436E+11  0.5085454E+08  0.1070000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=107
  0.5492290E+11  0.5085454E+08  0.1080000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=108
  0.5543145E+11  0.5085454E+08  0.1090000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=109
  0.5593999E+11  0.5085454E+08  0.1100000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=110
  0.5644854E+11  0.5085454E+08  0.1110000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=111
  0.5695708E+11  0.5085454E+08  0.1120000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=112
  0.5746563E+11  0.5085454E+08  0.1130000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=113
  0.5797418E+11  0.5085454E+08  0.1140000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=114
  0.5848272E+11  0.5085454E+08  0.1150000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=115
  0.5899127E+11  0.5085454E+08  0.1160000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=116
  0.5949981E+11  0.5085454E+08  0.1170000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=117
  0.6000836E+11  0.5085454E+08  0.1180000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=118
  0.6051690E+11  0.5085454E+08  0.1190000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=119
  0.6102545E+11  0.5085454E+08  0.1200000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=120
  0.6153399E+11  0.5085454E+08  0.1210000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=121
  0.6204254E+11  0.5085454E+08  0.1220000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=122
  0.6255108E+11  0.5085454E+08  0.1230000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=123
  0.6305963E+11  0.5085454E+08  0.1240000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=124
  0.6356818E+11  0.5085454E+08  0.1250000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=125
  0.6407672E+11  0.5085454E+08  0.1260000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=126
  0.6458527E+11  0.5085454E+08  0.1270000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=127
  0.6509381E+11  0.5085454E+08  0.1280000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=128
  0.6560236E+11  0.5085454E+08  0.1290000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=129
  0.6611090E+11  0.5085454E+08  0.1300000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=130
  0.6661945E+11  0.5085454E+08  0.1310000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=131
  0.6712799E+11  0.5085454E+08  0.1320000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=132
  0.6763654E+11  0.5085454E+08  0.1330000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=133
  0.6814508E+11  0.5085454E+08  0.1340000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=134
  0.6865363E+11  0.5085454E+08  0.1350000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=135
  0.6916217E+11  0.5085454E+08  0.1360000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=136
  0.6967072E+11  0.5085454E+08  0.1370000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=137
  0.7017927E+11  0.5085454E+08  0.1380000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=138
  0.7068781E+11  0.5085454E+08  0.1390000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=139
  0.7119636E+11  0.5085454E+08  0.1400000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=140
  0.7170490E+11  0.5085454E+08  0.1410000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=141
  0.7221345E+11  0.5085454E+08  0.1420000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=142
  0.7272199E+11  0.5085454E+08  0.1430000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=143
  0.7323054E+11  0.5085454E+08  0.1440000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=144
  0.7373908E+11  0.5085454E+08  0.1450000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=145
  0.7424763E+11  0.5085454E+08  0.1460000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=146
  0.7475617E+11  0.5085454E+08  0.1470000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=147
  0.7526472E+11  0.5085454E+08  0.1480000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=148
  0.7577326E+11  0.5085454E+08  0.1490000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=149
  0.7628181E+11  0.5085454E+08  0.1500000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=2, AxLd#=1, CurvPnt#=150
    3                                                                                                   Line 6 : number of output p-y curves
  0.2000000E+01   17                                                                                    Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m),  p(kN/m),  for sand
  0.1949917E-02  0.1949917E+03                                                                          Line 8(2): y(m),  p(kN/m),  for sand
  0.3287804E-02  0.2313927E+03                                                                          Line 8(3): y(m),  p(kN/m),  for sand
  0.4625690E-02  0.2587771E+03                                                                          Line 8(4): y(m),  p(kN/m),  for sand
  0.5963576E-02  0.2812368E+03                                                                          Line 8(5): y(m),  p(kN/m),  for sand
  0.7301463E-02  0.3005183E+03                                                                          Line 8(6): y(m),  p(kN/m),  for sand
  0.8639349E-02  0.3175487E+03                                                                          Line 8(7): y(m),  p(kN/m),  for sand
  0.9977235E-02  0.3328865E+03                                                                          Line 8(8): y(m),  p(kN/m),  for sand
  0.1131512E-01  0.3468967E+03                                                                          Line 8(9): y(m),  p(kN/m),  for sand
  0.1265301E-01  0.3598331E+03                                                                          Line 8(10): y(m),  p(kN/m),  for sand
  0.1399089E-01  0.3718794E+03                                                                          Line 8(11): y(m),  p(kN/m),  for sand
  0.1532878E-01  0.3831742E+03                                                                          Line 8(12): y(m),  p(kN/m),  for sand
  0.1666667E-01  0.3938241E+03                                                                          Line 8(13): y(m),  p(kN/m),  for sand
  0.2708333E-01  0.4744643E+03                                                                          Line 8(14): y(m),  p(kN/m),  for sand
  0.3750000E-01  0.5551045E+03                                                                          Line 8(15): y(m),  p(kN/m),  for sand
  0.4500000E-01  0.5551045E+03                                                                          Line 8(16): y(m),  p(kN/m),  for sand
  0.5250000E-01  0.5551045E+03                                                                          Line 8(17): y(m),  p(kN/m),  for sand
  0.6000000E+01   17                                                                                    Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m),  p(kN/m),  for sand
  0.4705409E-03  0.1411623E+03                                                                          Line 8(2): y(m),  p(kN/m),  for sand
  0.1942916E-02  0.3343178E+03                                                                          Line 8(3): y(m),  p(kN/m),  for sand
  0.3415291E-02  0.4710895E+03                                                                          Line 8(4): y(m),  p(kN/m),  for sand
  0.4887666E-02  0.5858051E+03                                                                          Line 8(5): y(m),  p(kN/m),  for sand
  0.6360041E-02  0.6875164E+03                                                                          Line 8(6): y(m),  p(kN/m),  for sand
  0.7832416E-02  0.7803115E+03                                                                          Line 8(7): y(m),  p(kN/m),  for sand
  0.9304791E-02  0.8664690E+03                                                                          Line 8(8): y(m),  p(kN/m),  for sand
  0.1077717E-01  0.9474192E+03                                                                          Line 8(9): y(m),  p(kN/m),  for sand
  0.1224954E-01  0.1024133E+04                                                                          Line 8(10): y(m),  p(kN/m),  for sand
  0.1372192E-01  0.1097306E+04                                                                          Line 8(11): y(m),  p(kN/m),  for sand
  0.1519429E-01  0.1167458E+04                                                                          Line 8(12): y(m),  p(kN/m),  for sand
  0.1666667E-01  0.1234990E+04                                                                          Line 8(13): y(m),  p(kN/m),  for sand
  0.2708333E-01  0.1704286E+04                                                                          Line 8(14): y(m),  p(kN/m),  for sand
  0.3750000E-01  0.2173582E+04                                                                          Line 8(15): y(m),  p(kN/m),  for sand
  0.4500000E-01  0.2173582E+04                                                                          Line 8(16): y(m),  p(kN/m),  for sand
  0.5250000E-01  0.2173582E+04                                                                          Line 8(17): y(m),  p(kN/m),  for sand
  0.1500000E+02   17                                                                                    Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. 3
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m),  p(kN/m),  for stiff clay w/o water
  0.3724868E-05  0.8571429E+02                                                                          Line 8(2): y(m),  p(kN/m),  for stiff clay w/o water
  0.5959788E-04  0.1714286E+03                                                                          Line 8(3): y(m),  p(kN/m),  for stiff clay w/o water
  0.3017143E-03  0.2571429E+03                                                                          Line 8(4): y(m),  p(kN/m),  for stiff clay w/o water
  0.9535661E-03  0.3428571E+03                                                                          Line 8(5): y(m),  p(kN/m),  for stiff clay w/o water
  0.2328042E-02  0.4285714E+03                                                                          Line 8(6): y(m),  p(kN/m),  for stiff clay w/o water
  0.4827429E-02  0.5142857E+03                                                                          Line 8(7): y(m),  p(kN/m),  for stiff clay w/o water
  0.8943407E-02  0.6000000E+03                                                                          Line 8(8): y(m),  p(kN/m),  for stiff clay w/o water
  0.1525706E-01  0.6857143E+03                                                                          Line 8(9): y(m),  p(kN/m),  for stiff clay w/o water
  0.2443886E-01  0.7714286E+03                                                                          Line 8(10): y(m),  p(kN/m),  for stiff clay w/o water
  0.3724868E-01  0.8571429E+03                                                                          Line 8(11): y(m),  p(kN/m),  for stiff clay w/o water
  0.5453579E-01  0.9428571E+03                                                                          Line 8(12): y(m),  p(kN/m),  for stiff clay w/o water
  0.7723886E-01  0.1028571E+04                                                                          Line 8(13): y(m),  p(kN/m),  for stiff clay w/o water
  0.1063859E+00  0.1114286E+04                                                                          Line 8(14): y(m),  p(kN/m),  for stiff clay w/o water
  0.1430945E+00  0.1200000E+04                                                                          Line 8(15): y(m),  p(kN/m),  for stiff clay w/o water
  0.1885714E+00  0.1285714E+04                                                                          Line 8(16): y(m),  p(kN/m),  for stiff clay w/o water
  0.2357143E+00  0.1285714E+04                                                                          Line 8(17): y(m),  p(kN/m),  for stiff clay w/o water
    2  121    2                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.8164557E-02  0.3000000E+04  0.1200000E+04  0.0000000E+00  0.6173831E+08              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.7878717E-02  0.3241143E+04  0.1197348E+04 -0.2651503E+02  0.6173831E+08              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.7594976E-02  0.3481218E+04  0.1189077E+04 -0.5620421E+02  0.6168325E+08              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.7313494E-02  0.3719035E+04  0.1174684E+04 -0.8772229E+02  0.6165439E+08              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.7034424E-02  0.3953334E+04  0.1153909E+04 -0.1200291E+03  0.6161845E+08              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.6757920E-02  0.4182821E+04  0.1126772E+04 -0.1513416E+03  0.6158718E+08              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.6484133E-02  0.4406243E+04  0.1093484E+04 -0.1815317E+03  0.6154932E+08              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.6213210E-02  0.4622393E+04  0.1054470E+04 -0.2086077E+03  0.6151264E+08              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.5945292E-02  0.4830187E+04  0.1010284E+04 -0.2332530E+03  0.6148052E+08              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.5680517E-02  0.5028638E+04  0.9614193E+03 -0.2553984E+03  0.6144146E+08              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.5419016E-02  0.5216860E+04  0.9086242E+03 -0.2725518E+03  0.6140664E+08              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.5160913E-02  0.5394166E+04  0.8524906E+03 -0.2887841E+03  0.6137609E+08              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.4906326E-02  0.5559907E+04  0.7936338E+03 -0.2997846E+03  0.6134274E+08              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.4655364E-02  0.5713642E+04  0.7330369E+03 -0.3061842E+03  0.6131155E+08              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.4408129E-02  0.5855114E+04  0.6716475E+03 -0.3077100E+03  0.6128432E+08              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.4164717E-02  0.5984263E+04  0.6106041E+03 -0.3027241E+03  0.6126061E+08              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.3925211E-02  0.6101288E+04  0.5501366E+03 -0.3019505E+03  0.6123645E+08              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.3689691E-02  0.6206218E+04  0.4903486E+03 -0.2959297E+03  0.6121366E+08              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.3458227E-02  0.6299295E+04  0.4322985E+03 -0.2845713E+03  0.6119409E+08              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.3230880E-02  0.6380973E+04  0.3770461E+03 -0.2679529E+03  0.6117740E+08              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.3007705E-02  0.6451915E+04  0.3256151E+03 -0.2463567E+03  0.6116325E+08              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.2788750E-02  0.6512987E+04  0.2759799E+03 -0.2499950E+03  0.6115132E+08              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.2574055E-02  0.6564042E+04  0.2258215E+03 -0.2515895E+03  0.6114152E+08              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01  0.2363654E-02  0.6605016E+04  0.1755593E+03 -0.2510322E+03  0.4297867E+08              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01  0.2159400E-02  0.6635924E+04  0.1256207E+03 -0.2483540E+03  0.2353737E+08              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01  0.1966424E-02  0.6656853E+04  0.7639522E+02 -0.2439006E+03  0.1582219E+08              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01  0.1790277E-02  0.6667959E+04  0.2731605E+02 -0.2468911E+03  0.1566958E+08              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.1631151E-02  0.6669121E+04 -0.2231356E+02 -0.2494050E+03  0.1566654E+08              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01  0.1489053E-02  0.6660238E+04 -0.7241902E+02 -0.2516496E+03  0.1568996E+08              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01  0.1363935E-02  0.6641222E+04 -0.1229717E+03 -0.2538776E+03  0.1604815E+08              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01  0.1255370E-02  0.6611984E+04 -0.1739944E+03 -0.2563495E+03  0.2474563E+08              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01  0.1157492E-02  0.6572450E+04 -0.2254916E+03 -0.2586216E+03  0.4676451E+08              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01  0.1065237E-02  0.6522548E+04 -0.2773673E+03 -0.2601361E+03  0.6114948E+08              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01  0.9772479E-03  0.6462224E+04 -0.3294518E+03 -0.2607083E+03  0.6116123E+08              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01  0.8934854E-03  0.6391455E+04 -0.3815544E+03 -0.2603176E+03  0.6117530E+08              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01  0.8139020E-03  0.6310256E+04 -0.4334808E+03 -0.2589466E+03  0.6119184E+08              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01  0.7384435E-03  0.6218683E+04 -0.4850335E+03 -0.2565801E+03  0.6121102E+08              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01  0.6670487E-03  0.6116830E+04 -0.5353723E+03 -0.2468080E+03  0.6123304E+08              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01  0.5996497E-03  0.6005089E+04 -0.5828398E+03 -0.2278669E+03  0.6125690E+08              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01  0.5361720E-03  0.5884217E+04 -0.6265372E+03 -0.2091071E+03  0.6127890E+08              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01  0.4765352E-03  0.5754966E+04 -0.6665093E+03 -0.1906141E+03  0.6130347E+08              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01  0.4206535E-03  0.5618076E+04 -0.7028175E+03 -0.1724679E+03  0.6133075E+08              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01  0.3684359E-03  0.5474272E+04 -0.7355386E+03 -0.1547431E+03  0.6136091E+08              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01  0.3197869E-03  0.5324264E+04 -0.7647637E+03 -0.1375084E+03  0.6138790E+08              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01  0.2746071E-03  0.5168742E+04 -0.7905973E+03 -0.1208271E+03  0.6141531E+08              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.2327938E-03  0.5008373E+04 -0.8226293E+03 -0.1994932E+03  0.6144539E+08              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01  0.1942408E-03  0.4840011E+04 -0.8617754E+03 -0.1919675E+03  0.6147908E+08              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01  0.1588369E-03  0.4663959E+04 -0.8993511E+03 -0.1837898E+03  0.6150600E+08              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01  0.1264661E-03  0.4480542E+04 -0.9352085E+03 -0.1747841E+03  0.6153632E+08              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01  0.9700781E-04  0.4290122E+04 -0.9691541E+03 -0.1646720E+03  0.6157059E+08              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02  0.7033663E-04  0.4093105E+04 -0.1000918E+04 -0.1529711E+03  0.6159900E+08              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02  0.4632335E-04  0.3889958E+04 -0.1030088E+04 -0.1387233E+03  0.6162775E+08              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02  0.2483489E-04  0.3681252E+04 -0.1055910E+04 -0.1194956E+03  0.6166063E+08              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02  0.5734493E-05  0.3467756E+04 -0.1071126E+04 -0.3266430E+02  0.6168467E+08              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02 -0.1111720E-04  0.3252945E+04 -0.1068018E+04  0.6373828E+02  0.6170872E+08              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02 -0.2586032E-04  0.3040675E+04 -0.1049339E+04  0.1230559E+03  0.6173584E+08              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02 -0.3863331E-04  0.2833320E+04 -0.1023340E+04  0.1369307E+03  0.6174834E+08              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02 -0.4957091E-04  0.2631434E+04 -0.9949796E+03  0.1466756E+03  0.6176218E+08              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02 -0.5880426E-04  0.2435409E+04 -0.9649066E+03  0.1540548E+03  0.6177782E+08              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02 -0.6646074E-04  0.2245539E+04 -0.9335158E+03  0.1598527E+03  0.6178082E+08              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02 -0.7266334E-04  0.2062058E+04 -0.9010813E+03  0.1644931E+03  0.6178398E+08              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02 -0.7753093E-04  0.1885151E+04 -0.8678086E+03  0.1682338E+03  0.6178761E+08              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02 -0.8117812E-04  0.1714968E+04 -0.8338608E+03  0.1712439E+03  0.6178928E+08              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02 -0.8371510E-04  0.1551631E+04 -0.7993723E+03  0.1736414E+03  0.6178974E+08              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02 -0.8524762E-04  0.1395236E+04 -0.7644570E+03  0.1755116E+03  0.6179028E+08              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02 -0.8587693E-04  0.1245857E+04 -0.7292139E+03  0.1769188E+03  0.6179092E+08              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02 -0.8569975E-04  0.1103552E+04 -0.6937308E+03  0.1779121E+03  0.6179119E+08              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02 -0.8480819E-04  0.9683604E+03 -0.6580866E+03  0.1785307E+03  0.6179138E+08              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02 -0.8328977E-04  0.8403077E+03 -0.6223529E+03  0.1788055E+03  0.6179162E+08              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.8122739E-04  0.7194049E+03 -0.5865962E+03  0.1787620E+03  0.6179192E+08              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02 -0.7869931E-04  0.6056508E+03 -0.5508779E+03  0.1784211E+03  0.6179230E+08              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02 -0.7577918E-04  0.4990320E+03 -0.5152558E+03  0.1778001E+03  0.5085454E+08              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.7246653E-04  0.3995236E+03 -0.4797886E+03  0.1768714E+03  0.5085454E+08              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02 -0.6883964E-04  0.3070888E+03 -0.4445364E+03  0.1756505E+03  0.5085454E+08              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02 -0.6497120E-04  0.2216790E+03 -0.4095564E+03  0.1741502E+03  0.5085454E+08              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02 -0.6092840E-04  0.1432346E+03 -0.3749032E+03  0.1723816E+03  0.5085454E+08              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02 -0.5677293E-04  0.7168498E+02 -0.3406296E+03  0.1703537E+03  0.5085454E+08              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02 -0.5256108E-04  0.6949275E+01 -0.3067869E+03  0.1680741E+03  0.5085454E+08              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02 -0.4834377E-04 -0.5106348E+02 -0.2734245E+03  0.1655490E+03  0.5085454E+08              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02 -0.4416662E-04 -0.1024541E+03 -0.2405913E+03  0.1627835E+03  0.5085454E+08              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02 -0.4007005E-04 -0.1473331E+03 -0.2083348E+03  0.1597813E+03  0.5085454E+08              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02 -0.3608937E-04 -0.1858204E+03 -0.1767022E+03  0.1565447E+03  0.5085454E+08              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02 -0.3225485E-04 -0.2180452E+03 -0.1457402E+03  0.1530749E+03  0.5085454E+08              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02 -0.2859184E-04 -0.2441464E+03 -0.1154957E+03  0.1493711E+03  0.5085454E+08              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02 -0.2512086E-04 -0.2642720E+03 -0.8601553E+02  0.1454301E+03  0.5085454E+08              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02 -0.2185774E-04 -0.2785796E+03 -0.5734792E+02  0.1412460E+03  0.5085454E+08              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02 -0.1881375E-04 -0.2872364E+03 -0.3015627E+02  0.1306705E+03  0.5085454E+08              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02 -0.1599568E-04 -0.2906655E+03 -0.5917716E+01  0.1117151E+03  0.5085454E+08              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02 -0.1340623E-04 -0.2896251E+03  0.1466862E+02  0.9414829E+02  0.5085454E+08              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02 -0.1104460E-04 -0.2848179E+03  0.3188250E+02  0.7799049E+02  0.5085454E+08              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02 -0.8906986E-05 -0.2768901E+03  0.4600564E+02  0.6324097E+02  0.5085454E+08              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1820000E+02 -0.6987164E-05 -0.2664319E+03  0.5731783E+02  0.4988093E+02  0.5085454E+08              Line 10( 92) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1840000E+02 -0.5276907E-05 -0.2539775E+03  0.6609357E+02  0.3787641E+02  0.5085454E+08              Line 10( 93) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1860000E+02 -0.3766417E-05 -0.2400073E+03  0.7259930E+02  0.2718089E+02  0.5085454E+08              Line 10( 94) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1880000E+02 -0.2444707E-05 -0.2249491E+03  0.7709116E+02  0.1773773E+02  0.5085454E+08              Line 10( 95) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+02 -0.1299932E-05 -0.2091807E+03  0.7981317E+02  0.9482402E+01  0.5085454E+08              Line 10( 96) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1920000E+02 -0.3196898E-06 -0.1930324E+03  0.8099586E+02  0.2344462E+01  0.5085454E+08              Line 10( 97) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1940000E+02  0.5087214E-06 -0.1767896E+03  0.8085525E+02 -0.3750609E+01  0.5085454E+08              Line 10( 98) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1960000E+02  0.1198078E-05 -0.1606963E+03  0.7959220E+02 -0.8879828E+01  0.5085454E+08              Line 10( 99) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02  0.1761037E-05 -0.1449578E+03  0.7739209E+02 -0.1312129E+02  0.5085454E+08              Line 10(100) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+02  0.2209979E-05 -0.1297436E+03  0.7442466E+02 -0.1655296E+02  0.5085454E+08              Line 10(101) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2020000E+02  0.2556869E-05 -0.1151911E+03  0.7084421E+02 -0.1925157E+02  0.5085454E+08              Line 10(102) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2040000E+02  0.2813156E-05 -0.1014083E+03  0.6678987E+02 -0.2129182E+02  0.5085454E+08              Line 10(103) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2060000E+02  0.2989679E-05 -0.8847685E+02  0.6238614E+02 -0.2274551E+02  0.5085454E+08              Line 10(104) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2080000E+02  0.3096610E-05 -0.7645496E+02  0.5774348E+02 -0.2368105E+02  0.5085454E+08              Line 10(105) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+02  0.3143405E-05 -0.6538008E+02  0.5295909E+02 -0.2416292E+02  0.5085454E+08              Line 10(106) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2120000E+02  0.3138775E-05 -0.5527150E+02  0.4811766E+02 -0.2425131E+02  0.5085454E+08              Line 10(107) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2140000E+02  0.3090671E-05 -0.4613280E+02  0.4329235E+02 -0.2400187E+02  0.5085454E+08              Line 10(108) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2160000E+02  0.3006280E-05 -0.3795403E+02  0.3854560E+02 -0.2346554E+02  0.5085454E+08              Line 10(109) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2180000E+02  0.2892037E-05 -0.3071376E+02  0.3393020E+02 -0.2268848E+02  0.5085454E+08              Line 10(110) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+02  0.2753635E-05 -0.2438094E+02  0.2949015E+02 -0.2171201E+02  0.5085454E+08              Line 10(111) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2220000E+02  0.2596056E-05 -0.1891652E+02  0.2526168E+02 -0.2057271E+02  0.5085454E+08              Line 10(112) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2240000E+02  0.2423599E-05 -0.1427495E+02  0.2127416E+02 -0.1930251E+02  0.5085454E+08              Line 10(113) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2260000E+02  0.2239913E-05 -0.1040543E+02  0.1755103E+02 -0.1792882E+02  0.5085454E+08              Line 10(114) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2280000E+02  0.2048043E-05 -0.7253033E+01  0.1411067E+02 -0.1647476E+02  0.5085454E+08              Line 10(115) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2300000E+02  0.1850468E-05 -0.4759604E+01  0.1096726E+02 -0.1495937E+02  0.5085454E+08              Line 10(116) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2320000E+02  0.1649149E-05 -0.2864534E+01  0.8131535E+01 -0.1339785E+02  0.5085454E+08              Line 10(117) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2340000E+02  0.1445577E-05 -0.1505370E+01  0.5611558E+01 -0.1180192E+02  0.5085454E+08              Line 10(118) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2360000E+02  0.1240822E-05 -0.6182775E+00  0.3413365E+01 -0.1018002E+02  0.5085454E+08              Line 10(119) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2380000E+02  0.1035579E-05 -0.1383840E+00  0.1541588E+01 -0.8537747E+01  0.5085454E+08              Line 10(120) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+02  0.8302283E-06  0.0000000E+00  0.0000000E+00 -0.6878130E+01  0.5085454E+08              Line 10(121) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.1200000E-01  0.4500000E+04  0.1024356E+04  0.0000000E+00  0.6153297E+08              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.1150291E-01  0.4706860E+04  0.1021423E+04 -0.2933888E+02  0.6153297E+08              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.1100888E-01  0.4912534E+04  0.1012257E+04 -0.6231853E+02  0.6146430E+08              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.1051805E-01  0.5115702E+04  0.9962914E+03 -0.9733618E+02  0.6142504E+08              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.1003054E-01  0.5314963E+04  0.9732503E+03 -0.1330746E+03  0.6138950E+08              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.9546504E-02  0.5508888E+04  0.9431788E+03 -0.1676401E+03  0.6135351E+08              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.9066057E-02  0.5696093E+04  0.9063378E+03 -0.2007699E+03  0.6131505E+08              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.8589325E-02  0.5875252E+04  0.8632291E+03 -0.2303169E+03  0.6128059E+08              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.8116428E-02  0.6045183E+04  0.8144940E+03 -0.2570338E+03  0.6124901E+08              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.7647480E-02  0.6204817E+04  0.7607087E+03 -0.2808193E+03  0.6121400E+08              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.7182585E-02  0.6353202E+04  0.7027363E+03 -0.2989049E+03  0.6118307E+08              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.6721845E-02  0.6489614E+04  0.6413074E+03 -0.3153840E+03  0.6115591E+08              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.6265349E-02  0.6613394E+04  0.5771896E+03 -0.3257945E+03  0.3166509E+08              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.5817207E-02  0.6724108E+04  0.5114883E+03 -0.3312184E+03  0.1552630E+08              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.5386388E-02  0.6821505E+04  0.4452141E+03 -0.3315238E+03  0.1528632E+08              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.4973420E-02  0.6905569E+04  0.3795950E+03 -0.3246672E+03  0.1509016E+08              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.4578756E-02  0.6976573E+04  0.3149148E+03 -0.3221346E+03  0.1493048E+08              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.4202783E-02  0.7034618E+04  0.2513272E+03 -0.3137411E+03  0.1480348E+08              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.3845818E-02  0.7080036E+04  0.1900040E+03 -0.2994915E+03  0.1470704E+08              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.3508109E-02  0.7113398E+04  0.1320937E+03 -0.2796108E+03  0.1463761E+08              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.3189839E-02  0.7135498E+04  0.7867457E+02 -0.2545809E+03  0.1459232E+08              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.2891128E-02  0.7147336E+04  0.2769965E+02 -0.2551682E+03  0.1456834E+08              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.2612042E-02  0.7148889E+04 -0.2319015E+02 -0.2537299E+03  0.1456530E+08              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01  0.2352588E-02  0.7140214E+04 -0.7359761E+02 -0.2503447E+03  0.1458302E+08              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01  0.2112720E-02  0.7121447E+04 -0.1231458E+03 -0.2451370E+03  0.1462153E+08              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01  0.1892333E-02  0.7092796E+04 -0.1714873E+03 -0.2382778E+03  0.1468107E+08              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01  0.1691272E-02  0.7054538E+04 -0.2191654E+03 -0.2385041E+03  0.1476181E+08              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.1509326E-02  0.7006662E+04 -0.2668073E+03 -0.2379149E+03  0.1486530E+08              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01  0.1346234E-02  0.6949195E+04 -0.3142682E+03 -0.2366934E+03  0.1499337E+08              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01  0.1201681E-02  0.6882186E+04 -0.3614446E+03 -0.2350704E+03  0.1514546E+08              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01  0.1075304E-02  0.6805701E+04 -0.4082844E+03 -0.2333284E+03  0.1532637E+08              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01  0.9666898E-03  0.6719812E+04 -0.4547977E+03 -0.2318042E+03  0.1553954E+08              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01  0.8753727E-03  0.6624581E+04 -0.5010668E+03 -0.2308866E+03  0.2389471E+08              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01  0.7951452E-03  0.6520071E+04 -0.5471567E+03 -0.2300122E+03  0.5498767E+08              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01  0.7196606E-03  0.6406342E+04 -0.5929836E+03 -0.2282575E+03  0.6117246E+08              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01  0.6483651E-03  0.6283465E+04 -0.6383632E+03 -0.2255377E+03  0.6119755E+08              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01  0.5811765E-03  0.6151550E+04 -0.6818393E+03 -0.2092235E+03  0.6122562E+08              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01  0.5180069E-03  0.6011251E+04 -0.7219279E+03 -0.1916626E+03  0.6125594E+08              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01  0.4587626E-03  0.5863269E+04 -0.7585271E+03 -0.1743298E+03  0.6128296E+08              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01  0.4033454E-03  0.5708298E+04 -0.7916906E+03 -0.1573047E+03  0.6131278E+08              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01  0.3516522E-03  0.5547021E+04 -0.8214871E+03 -0.1406609E+03  0.6134562E+08              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01  0.3035759E-03  0.5380103E+04 -0.8479998E+03 -0.1244661E+03  0.6137859E+08              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01  0.2590058E-03  0.5208192E+04 -0.8713247E+03 -0.1087824E+03  0.6140834E+08              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01  0.2178281E-03  0.5031916E+04 -0.8915695E+03 -0.9366609E+02  0.6144100E+08              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01  0.1799264E-03  0.4851880E+04 -0.9088529E+03 -0.7916763E+02  0.6147685E+08              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.1451816E-03  0.4668665E+04 -0.9345048E+03 -0.1773515E+03  0.6150538E+08              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01  0.1134731E-03  0.4478344E+04 -0.9690304E+03 -0.1679038E+03  0.6153684E+08              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01  0.8467551E-04  0.4281295E+04 -0.1001534E+04 -0.1571278E+03  0.6157239E+08              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01  0.5865927E-04  0.4077950E+04 -0.1031680E+04 -0.1443388E+03  0.6160115E+08              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01  0.3529099E-04  0.3868821E+04 -0.1058915E+04 -0.1280130E+03  0.6163103E+08              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02  0.1443368E-04  0.3654561E+04 -0.1079778E+04 -0.8060882E+02  0.6166524E+08              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02 -0.4053056E-05  0.3437067E+04 -0.1085560E+04  0.2278566E+02  0.6168799E+08              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02 -0.2031111E-04  0.3220476E+04 -0.1071931E+04  0.1135026E+03  0.6171272E+08              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02 -0.3448177E-04  0.3008416E+04 -0.1047533E+04  0.1304814E+03  0.6173788E+08              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02 -0.4670327E-04  0.2801568E+04 -0.1020313E+04  0.1417117E+03  0.6175042E+08              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02 -0.5711001E-04  0.2600381E+04 -0.9911416E+03  0.1500055E+03  0.6176454E+08              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02 -0.6583268E-04  0.2405188E+04 -0.9604964E+03  0.1564467E+03  0.6177847E+08              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02 -0.7299806E-04  0.2216246E+04 -0.9286937E+03  0.1615797E+03  0.6178130E+08              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02 -0.7872854E-04  0.2033762E+04 -0.8959638E+03  0.1657200E+03  0.6178453E+08              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02 -0.8314233E-04  0.1857901E+04 -0.8624849E+03  0.1690683E+03  0.6178824E+08              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02 -0.8635338E-04  0.1688799E+04 -0.8284020E+03  0.1717611E+03  0.6178935E+08              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02 -0.8847116E-04  0.1526562E+04 -0.7938364E+03  0.1738953E+03  0.6178982E+08              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02 -0.8960071E-04  0.1371277E+04 -0.7588926E+03  0.1755427E+03  0.6179037E+08              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02 -0.8984256E-04  0.1223010E+04 -0.7236625E+03  0.1767576E+03  0.6179104E+08              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02 -0.8929271E-04  0.1081811E+04 -0.6882285E+03  0.1775825E+03  0.6179122E+08              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02 -0.8804256E-04  0.9477119E+03 -0.6526652E+03  0.1780507E+03  0.6179142E+08              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02 -0.8617892E-04  0.8207324E+03 -0.6170412E+03  0.1781894E+03  0.6179166E+08              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02 -0.8378398E-04  0.7008783E+03 -0.5814203E+03  0.1780202E+03  0.6179198E+08              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02 -0.8093535E-04  0.5881433E+03 -0.5458621E+03  0.1775611E+03  0.6179230E+08              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.7770599E-04  0.4825092E+03 -0.5104233E+03  0.1768269E+03  0.6179230E+08              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02 -0.7416429E-04  0.3839469E+03 -0.4751577E+03  0.1758296E+03  0.6179230E+08              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02 -0.7037405E-04  0.2924168E+03 -0.4401168E+03  0.1745792E+03  0.5085454E+08              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.6635381E-04  0.2078689E+03 -0.4053531E+03  0.1730571E+03  0.5085454E+08              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02 -0.6217006E-04  0.1302427E+03 -0.3709201E+03  0.1712734E+03  0.5085454E+08              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02 -0.5788387E-04  0.5946701E+02 -0.3368691E+03  0.1692362E+03  0.5085454E+08              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02 -0.5355091E-04 -0.4539426E+01 -0.3032503E+03  0.1669525E+03  0.5085454E+08              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02 -0.4922152E-04 -0.6186775E+02 -0.2701122E+03  0.1644280E+03  0.5085454E+08              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02 -0.4494079E-04 -0.1126188E+03 -0.2375027E+03  0.1616670E+03  0.5085454E+08              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02 -0.4074864E-04 -0.1569027E+03 -0.2054687E+03  0.1586728E+03  0.5085454E+08              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02 -0.3667991E-04 -0.1948393E+03 -0.1740567E+03  0.1554472E+03  0.5085454E+08              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02 -0.3276443E-04 -0.2265574E+03 -0.1433129E+03  0.1519908E+03  0.5085454E+08              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02 -0.2902715E-04 -0.2521951E+03 -0.1132836E+03  0.1483023E+03  0.5085454E+08              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02 -0.2548823E-04 -0.2718999E+03 -0.8401555E+02  0.1443782E+03  0.5085454E+08              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02 -0.2216318E-04 -0.2858287E+03 -0.5555656E+02  0.1402117E+03  0.5085454E+08              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02 -0.1906295E-04 -0.2941482E+03 -0.2844216E+02  0.1309322E+03  0.5085454E+08              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02 -0.1619408E-04 -0.2972295E+03 -0.4163809E+01  0.1118513E+03  0.5085454E+08              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02 -0.1355900E-04 -0.2958358E+03  0.1643870E+02  0.9417377E+02  0.5085454E+08              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02 -0.1115662E-04 -0.2906742E+03  0.3364794E+02  0.7791869E+02  0.5085454E+08              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02 -0.8982861E-05 -0.2823949E+03  0.4774823E+02  0.6308416E+02  0.5085454E+08              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02 -0.7031226E-05 -0.2715914E+03  0.5902168E+02  0.4965041E+02  0.5085454E+08              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02 -0.5293212E-05 -0.2588010E+03  0.6774499E+02  0.3758262E+02  0.5085454E+08              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1820000E+02 -0.3758761E-05 -0.2445065E+03  0.7418660E+02  0.2683356E+02  0.5085454E+08              Line 10( 92) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1840000E+02 -0.2416628E-05 -0.2291378E+03  0.7860456E+02  0.1734599E+02  0.5085454E+08              Line 10( 93) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1860000E+02 -0.1254725E-05 -0.2130747E+03  0.8124465E+02  0.9054903E+01  0.5085454E+08              Line 10( 94) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1880000E+02 -0.2604174E-06 -0.1966486E+03  0.8233909E+02  0.1889476E+01  0.5085454E+08              Line 10( 95) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+02  0.5792149E-06 -0.1801464E+03  0.8210552E+02 -0.4225105E+01  0.5085454E+08              Line 10( 96) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1920000E+02  0.1277152E-05 -0.1638125E+03  0.8074641E+02 -0.9366062E+01  0.5085454E+08              Line 10( 97) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1940000E+02  0.1846241E-05 -0.1478529E+03  0.7844864E+02 -0.1361163E+02  0.5085454E+08              Line 10( 98) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1960000E+02  0.2299035E-05 -0.1324372E+03  0.7538349E+02 -0.1703983E+02  0.5085454E+08              Line 10( 99) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02  0.2647660E-05 -0.1177027E+03  0.7170677E+02 -0.1972742E+02  0.5085454E+08              Line 10(100) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+02  0.2903705E-05 -0.1037569E+03  0.6755912E+02 -0.2174903E+02  0.5085454E+08              Line 10(101) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2020000E+02  0.3078139E-05 -0.9068075E+02  0.6306658E+02 -0.2317640E+02  0.5085454E+08              Line 10(102) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2040000E+02  0.3181248E-05 -0.7853137E+02  0.5834116E+02 -0.2407778E+02  0.5085454E+08              Line 10(103) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2060000E+02  0.3222587E-05 -0.6734486E+02  0.5348164E+02 -0.2451747E+02  0.5085454E+08              Line 10(104) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2080000E+02  0.3210956E-05 -0.5713884E+02  0.4857434E+02 -0.2455550E+02  0.5085454E+08              Line 10(105) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+02  0.3154381E-05 -0.4791485E+02  0.4369406E+02 -0.2424729E+02  0.5085454E+08              Line 10(106) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2120000E+02  0.3060119E-05 -0.3966061E+02  0.3890497E+02 -0.2364359E+02  0.5085454E+08              Line 10(107) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2140000E+02  0.2934662E-05 -0.3235198E+02  0.3426158E+02 -0.2279032E+02  0.5085454E+08              Line 10(108) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2160000E+02  0.2783758E-05 -0.2595487E+02  0.2980969E+02 -0.2172864E+02  0.5085454E+08              Line 10(109) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2180000E+02  0.2612439E-05 -0.2042682E+02  0.2558732E+02 -0.2049499E+02  0.5085454E+08              Line 10(110) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+02  0.2425053E-05 -0.1571851E+02  0.2162570E+02 -0.1912119E+02  0.5085454E+08              Line 10(111) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2220000E+02  0.2225304E-05 -0.1177499E+02  0.1795012E+02 -0.1763464E+02  0.5085454E+08              Line 10(112) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2240000E+02  0.2016292E-05 -0.8536822E+01  0.1458080E+02 -0.1605856E+02  0.5085454E+08              Line 10(113) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2260000E+02  0.1800567E-05 -0.5940970E+01  0.1153373E+02 -0.1441218E+02  0.5085454E+08              Line 10(114) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2280000E+02  0.1580168E-05 -0.3921586E+01  0.8821400E+01 -0.1271110E+02  0.5085454E+08              Line 10(115) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2300000E+02  0.1356685E-05 -0.2410635E+01  0.6453533E+01 -0.1096757E+02  0.5085454E+08              Line 10(116) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2320000E+02  0.1131305E-05 -0.1338378E+01  0.4437692E+01 -0.9190837E+01  0.5085454E+08              Line 10(117) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2340000E+02  0.9048731E-06 -0.6337506E+00  0.2779856E+01 -0.7387523E+01  0.5085454E+08              Line 10(118) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2360000E+02  0.6779425E-06 -0.2246221E+00  0.1484902E+01 -0.5562016E+01  0.5085454E+08              Line 10(119) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2380000E+02  0.4508353E-06 -0.3797366E-01  0.5570129E+00 -0.3716874E+01  0.5085454E+08              Line 10(120) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+02  0.2236982E-06  0.0000000E+00  0.0000000E+00 -0.1853256E+01  0.5085454E+08              Line 10(121) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.1200000E+04  0.8164557E-02  0.6669121E+04  0.1200000E+04 -0.1434060E-02                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
  0.1024356E+04  0.1200000E-01  0.7148889E+04 -0.1085560E+04 -0.2492765E-02                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
