    3    1    0                                                                                         Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3a : Number of axial thrusts for conventional analysis
   92            0.1000000E+03  0.1364269E+05                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1, Thrust 1
  0.2185282E+03  0.7393063E+08  0.2955854E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.4370563E+03  0.7393063E+08  0.5911708E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.6555845E+03  0.7393063E+08  0.8867562E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.8741127E+03  0.7393063E+08  0.1182342E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.1092641E+04  0.7393063E+08  0.1477927E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.1311169E+04  0.7393063E+08  0.1773512E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.1529697E+04  0.7393063E+08  0.2069098E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.1748225E+04  0.7393063E+08  0.2364683E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.1966754E+04  0.7393063E+08  0.2660269E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.2185282E+04  0.7393063E+08  0.2955854E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.2403810E+04  0.7393063E+08  0.3251440E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.2622338E+04  0.7393063E+08  0.3547025E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.2840866E+04  0.7393063E+08  0.3842610E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.3059394E+04  0.7393063E+08  0.4138196E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.3277923E+04  0.7393063E+08  0.4433781E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.3496451E+04  0.7393063E+08  0.4729367E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.3714979E+04  0.7393063E+08  0.5024952E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.3933507E+04  0.7393063E+08  0.5320537E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.4152035E+04  0.7393063E+08  0.5616123E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.4370563E+04  0.7393063E+08  0.5911708E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.4589092E+04  0.7393063E+08  0.6207294E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.4807620E+04  0.7393063E+08  0.6502879E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.5026148E+04  0.7393063E+08  0.6798465E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.5244676E+04  0.7393063E+08  0.7094050E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.5463204E+04  0.7393063E+08  0.7389635E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.5681732E+04  0.7393063E+08  0.7685221E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.5900261E+04  0.7393063E+08  0.7980806E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.6118789E+04  0.7393063E+08  0.8276392E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.6337317E+04  0.7393063E+08  0.8571977E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.6555845E+04  0.7393063E+08  0.8867562E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.6774373E+04  0.7393063E+08  0.9163148E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.6992902E+04  0.7393063E+08  0.9458733E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.7211430E+04  0.7393063E+08  0.9754319E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.7429958E+04  0.7393063E+08  0.1004990E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.7648486E+04  0.7393063E+08  0.1034549E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.7867014E+04  0.7393063E+08  0.1064107E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.8085542E+04  0.7393063E+08  0.1093666E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.8304071E+04  0.7393063E+08  0.1123225E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.8522599E+04  0.7393063E+08  0.1152783E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.8959655E+04  0.7393063E+08  0.1211900E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.9396711E+04  0.7393063E+08  0.1271017E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.9833768E+04  0.7393063E+08  0.1330134E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.1026552E+05  0.7389242E+08  0.1389251E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.1064494E+05  0.7349609E+08  0.1448369E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.1097307E+05  0.7279053E+08  0.1507486E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.1126406E+05  0.7190120E+08  0.1566603E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.1150660E+05  0.7077851E+08  0.1625720E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.1170190E+05  0.6945421E+08  0.1684837E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.1186931E+05  0.6805978E+08  0.1743954E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.1201418E+05  0.6663177E+08  0.1803071E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.1214057E+05  0.6519518E+08  0.1862188E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.1225299E+05  0.6377431E+08  0.1921305E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.1235339E+05  0.6237758E+08  0.1980422E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.1244343E+05  0.6101096E+08  0.2039539E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.1252443E+05  0.5967831E+08  0.2098656E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.1259785E+05  0.5838354E+08  0.2157774E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.1266454E+05  0.5712748E+08  0.2216891E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.1272552E+05  0.5591159E+08  0.2276008E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.1278119E+05  0.5473450E+08  0.2335125E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.1283219E+05  0.5359604E+08  0.2394242E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.1287964E+05  0.5249800E+08  0.2453359E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.1292348E+05  0.5143724E+08  0.2512476E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.1296325E+05  0.5040940E+08  0.2571593E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.1300095E+05  0.4941993E+08  0.2630710E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.1303567E+05  0.4846286E+08  0.2689827E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.1306780E+05  0.4753753E+08  0.2748944E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.1309853E+05  0.4664616E+08  0.2808061E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.1312617E+05  0.4578078E+08  0.2867179E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.1315325E+05  0.4494847E+08  0.2926296E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.1317735E+05  0.4413912E+08  0.2985413E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.1320112E+05  0.4336014E+08  0.3044530E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.1322252E+05  0.4260318E+08  0.3103647E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.1324329E+05  0.4187253E+08  0.3162764E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.1326273E+05  0.4116455E+08  0.3221881E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.1328078E+05  0.4047785E+08  0.3280998E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.1329879E+05  0.3981537E+08  0.3340115E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.1331448E+05  0.3916907E+08  0.3399232E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.1333007E+05  0.3854461E+08  0.3458349E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.1334518E+05  0.3793976E+08  0.3517466E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.1339641E+05  0.3568632E+08  0.3753935E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.1343888E+05  0.3367799E+08  0.3990403E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.1347427E+05  0.3187765E+08  0.4226871E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.1350409E+05  0.3025558E+08  0.4463340E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.1352963E+05  0.2878761E+08  0.4699808E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.1355152E+05  0.2745292E+08  0.4936276E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.1356982E+05  0.2623330E+08  0.5172745E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.1358632E+05  0.2511700E+08  0.5409213E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.1360054E+05  0.2409017E+08  0.5645681E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.1361302E+05  0.2314293E+08  0.5882150E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.1362416E+05  0.2226673E+08  0.6118618E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.1363413E+05  0.2145389E+08  0.6355086E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.1364269E+05  0.2069723E+08  0.6591555E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
    0                                                                                                   Line 6 : number of output p-y curves
    2  101    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.3145760E+00  0.9119944E-06  0.1500000E+05 -0.8063670E+02  0.7393063E+11              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.2999178E+00  0.9001436E+05  0.1450098E+05 -0.8570240E+02  0.7393063E+11              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.2853034E+00  0.1769391E+06  0.1397199E+05 -0.9062901E+02  0.7393063E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.2707751E+00  0.2605925E+06  0.1341389E+05 -0.9540269E+02  0.7393063E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.2563737E+00  0.3407987E+06  0.1282766E+05 -0.1000095E+03  0.7393063E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.2421383E+00  0.4173881E+06  0.1221432E+05 -0.1044355E+03  0.7393063E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.2281062E+00  0.4901974E+06  0.1157502E+05 -0.1086664E+03  0.7393063E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.2143127E+00  0.5590708E+06  0.1091095E+05 -0.1126882E+03  0.7393063E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.2007915E+00  0.6238603E+06  0.1022343E+05 -0.1164864E+03  0.7393063E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.1875740E+00  0.6844258E+06  0.9513829E+04 -0.1200466E+03  0.7393063E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.1746898E+00  0.7406364E+06  0.8783626E+04 -0.1233543E+03  0.7393063E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.1621663E+00  0.7923701E+06  0.8034379E+04 -0.1263948E+03  0.7393063E+11              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.1500286E+00  0.8395150E+06  0.7267735E+04 -0.1291533E+03  0.7393063E+11              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.1382997E+00  0.8819696E+06  0.6485431E+04 -0.1316146E+03  0.7393063E+11              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.1270003E+00  0.9196430E+06  0.5689296E+04 -0.1337636E+03  0.7393063E+11              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.1161487E+00  0.9524562E+06  0.4881252E+04 -0.1355847E+03  0.7393063E+11              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.1057609E+00  0.9803420E+06  0.4063312E+04 -0.1370620E+03  0.7393063E+11              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.9585043E-01  0.1003246E+07  0.3237589E+04 -0.1381790E+03  0.7393063E+11              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.8642851E-01  0.1021126E+07  0.2406295E+04 -0.1389188E+03  0.7393063E+11              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.7750382E-01  0.1033956E+07  0.1571748E+04 -0.1392636E+03  0.7393063E+11              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.6908260E-01  0.1041722E+07  0.7363745E+03 -0.1391944E+03  0.7393063E+11              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.6116865E-01  0.1044426E+07 -0.9728135E+02 -0.1386909E+03  0.7393063E+11              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.5376327E-01  0.1042086E+07 -0.9265469E+03 -0.1377309E+03  0.7393063E+11              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.4686532E-01  0.1034738E+07 -0.1748608E+04 -0.1362893E+03  0.7393063E+11              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.4047124E-01  0.1022432E+07 -0.2560488E+04 -0.1343374E+03  0.7393063E+11              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.3457502E-01  0.1005241E+07 -0.3359024E+04 -0.1318411E+03  0.7393063E+11              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.2916830E-01  0.9832544E+06 -0.4140822E+04 -0.1287583E+03  0.7393063E+11              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.2424036E-01  0.9565846E+06 -0.4902203E+04 -0.1250356E+03  0.7393063E+11              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.1977823E-01  0.9253669E+06 -0.5639115E+04 -0.1206016E+03  0.7393063E+11              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.1576670E-01  0.8897626E+06 -0.6346988E+04 -0.1153560E+03  0.7393063E+11              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.1218843E-01  0.8499620E+06 -0.7087961E+04 -0.1316350E+03  0.7393063E+11              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.9024044E-02  0.8053813E+06 -0.7784991E+04 -0.1007083E+03  0.7393063E+11              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.6251833E-02  0.7571358E+06 -0.8303179E+04 -0.7202112E+02  0.7393063E+11              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.3848305E-02  0.7062607E+06 -0.8656396E+04 -0.4571786E+02  0.7393063E+11              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03  0.1788685E-02  0.6537054E+06 -0.8859230E+04 -0.2189350E+02  0.7393063E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03  0.4738192E-04  0.6003300E+06 -0.8926702E+04 -0.5970122E+00  0.7393063E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03 -0.1401594E-02  0.5469040E+06 -0.8873999E+04  0.1816466E+02  0.7393063E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03 -0.2584260E-02  0.4941052E+06 -0.8716238E+04  0.3442234E+02  0.7393063E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03 -0.3526324E-02  0.4425216E+06 -0.8468251E+04  0.4824011E+02  0.7393063E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03 -0.4252905E-02  0.3926531E+06 -0.8144398E+04  0.5971079E+02  0.7393063E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03 -0.4788287E-02  0.3449150E+06 -0.7758412E+04  0.6895133E+02  0.7393063E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03 -0.5155715E-02  0.2996424E+06 -0.7323263E+04  0.7609835E+02  0.7393063E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.5377234E-02  0.2570948E+06 -0.6851056E+04  0.8130378E+02  0.7393063E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03 -0.5473563E-02  0.2174615E+06 -0.6352953E+04  0.8473075E+02  0.7393063E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03 -0.5464000E-02  0.1808680E+06 -0.5839111E+04  0.8654976E+02  0.7393063E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03 -0.5366365E-02  0.1473815E+06 -0.5318656E+04  0.8693511E+02  0.7393063E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03 -0.5196963E-02  0.1170174E+06 -0.4799666E+04  0.8606171E+02  0.7393063E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03 -0.4970581E-02  0.8974590E+05 -0.4289174E+04  0.8410223E+02  0.7393063E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.4700498E-02  0.6549769E+05 -0.3793194E+04  0.8122460E+02  0.7393063E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03 -0.4398521E-02  0.4417037E+05 -0.3316750E+04  0.7758990E+02  0.7393063E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03 -0.4075035E-02  0.2563414E+05 -0.2863929E+04  0.7335063E+02  0.7393063E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03 -0.3739067E-02  0.9737282E+04 -0.2437929E+04  0.6864928E+02  0.7393063E+11              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03 -0.3398358E-02 -0.3688675E+04 -0.2041129E+04  0.6361726E+02  0.7393063E+11              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03 -0.3059445E-02 -0.1482423E+05 -0.1675155E+04  0.5837421E+02  0.7393063E+11              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03 -0.2727750E-02 -0.2385759E+05 -0.1340950E+04  0.5302746E+02  0.7393063E+11              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03 -0.2407673E-02 -0.3098081E+05 -0.1038852E+04  0.4767192E+02  0.7393063E+11              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03 -0.2102681E-02 -0.3638632E+05 -0.7686657E+03  0.4239006E+02  0.7393063E+11              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03 -0.1815408E-02 -0.4026402E+05 -0.5297390E+03  0.3725217E+02  0.7393063E+11              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03 -0.1547741E-02 -0.4279868E+05 -0.3210320E+03  0.3231683E+02  0.7393063E+11              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03 -0.1300914E-02 -0.4416785E+05 -0.1411873E+03  0.2763142E+02  0.7393063E+11              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.1075595E-02 -0.4454014E+05  0.1140550E+02  0.2323285E+02  0.7393063E+11              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03 -0.8719639E-03 -0.4407388E+05  0.1385490E+03  0.1914833E+02  0.7393063E+11              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03 -0.6897945E-03 -0.4291614E+05  0.2421827E+03  0.1539621E+02  0.7393063E+11              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03 -0.5285228E-03 -0.4120203E+05  0.3243320E+03  0.1198690E+02  0.7393063E+11              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03 -0.3873142E-03 -0.3905440E+05  0.3870638E+03  0.8923719E+01  0.7393063E+11              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03 -0.2651228E-03 -0.3658361E+05  0.4324466E+03  0.6203874E+01  0.7393063E+11              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.1607455E-03 -0.3388770E+05  0.4625162E+03  0.3819314E+01  0.7393063E+11              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03 -0.7286965E-04 -0.3105264E+05  0.4792470E+03  0.1757616E+01  0.7393063E+11              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03 -0.1146303E-06 -0.2815280E+05  0.4845282E+03  0.2806150E-02  0.7393063E+11              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03  0.5893159E-04 -0.2525148E+05  0.4801451E+03 -0.1463861E+01  0.7393063E+11              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03  0.1056818E-03 -0.2240164E+05  0.4677640E+03 -0.2663181E+01  0.7393063E+11              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03  0.1415236E-03 -0.1964657E+05  0.4489224E+03 -0.3617344E+01  0.7393063E+11              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03  0.1677988E-03 -0.1702078E+05  0.4250223E+03 -0.4349344E+01  0.7393063E+11              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03  0.1857857E-03 -0.1455073E+05  0.3973269E+03 -0.4882449E+01  0.7393063E+11              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03  0.1966873E-03 -0.1225574E+05  0.3669603E+03 -0.5239750E+01  0.7393063E+11              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03  0.2016210E-03 -0.1014879E+05  0.3349098E+03 -0.5443768E+01  0.7393063E+11              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03  0.2016129E-03 -0.8237319E+04  0.3020301E+03 -0.5516129E+01  0.7393063E+11              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03  0.1975936E-03 -0.6524027E+04  0.2690498E+03 -0.5477296E+01  0.7393063E+11              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03  0.1903976E-03 -0.5007599E+04  0.2365789E+03 -0.5346364E+01  0.7393063E+11              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03  0.1807631E-03 -0.3683397E+04  0.2051171E+03 -0.5140902E+01  0.7393063E+11              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03  0.1693350E-03 -0.2544088E+04  0.1750638E+03 -0.4876847E+01  0.7393063E+11              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03  0.1566681E-03 -0.1580222E+04  0.1467279E+03 -0.4568441E+01  0.7393063E+11              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03  0.1432317E-03 -0.7807428E+03  0.1203380E+03 -0.4228199E+01  0.7393063E+11              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03  0.1294151E-03 -0.1334405E+03  0.9605266E+02 -0.3866923E+01  0.7393063E+11              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03  0.1155335E-03  0.3746590E+03  0.7397069E+02 -0.3493734E+01  0.7393063E+11              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03  0.1018344E-03  0.7569658E+03  0.5414109E+02 -0.3116133E+01  0.7393063E+11              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03  0.8850389E-04  0.1027055E+04  0.3657245E+02 -0.2740080E+01  0.7393063E+11              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03  0.7567349E-04  0.1198451E+04  0.2124193E+02 -0.2370094E+01  0.7393063E+11              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03  0.6342666E-04  0.1284466E+04  0.8103581E+01 -0.2009357E+01  0.7393063E+11              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03  0.5180530E-04  0.1298081E+04 -0.2904014E+01 -0.1659842E+01  0.7393063E+11              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03  0.4081603E-04  0.1251879E+04 -0.1185086E+02 -0.1322439E+01  0.7393063E+11              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03  0.3043635E-04  0.1158008E+04 -0.1880946E+02 -0.9970949E+00  0.7393063E+11              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03  0.2062056E-04  0.1028185E+04 -0.2384960E+02 -0.6829529E+00  0.7393063E+11              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03  0.1130543E-04  0.8737256E+03 -0.2703398E+02 -0.3785058E+00  0.7393063E+11              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03  0.2415760E-05  0.7055976E+03 -0.2841474E+02 -0.8174930E-01  0.7393063E+11              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03 -0.6130326E-05  0.5344923E+03 -0.2803102E+02  0.2096572E+00  0.7393063E+11              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03 -0.1441615E-04  0.3709085E+03 -0.2590738E+02  0.4982220E+00  0.7393063E+11              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03 -0.2252135E-04  0.2252428E+03 -0.2205338E+02  0.7864456E+00  0.7393063E+11              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03 -0.3051688E-04  0.1078780E+03 -0.1646414E+02  0.1076636E+01  0.7393063E+11              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03 -0.3845988E-04  0.2926695E+02 -0.9122101E+01  0.1370710E+01  0.7393063E+11              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03 -0.4638862E-04  0.0000000E+00  0.0000000E+00  0.1669990E+01  0.7393063E+11              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
   15                                                                                                   Line 11a: Num. points on Ytop vs. pile length curve for load case 1
  0.6000000E+03  0.3145760E+00  0.1044426E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.5700000E+03  0.3147980E+00  0.1044036E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.5400000E+03  0.3148752E+00  0.1043660E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.5100000E+03  0.3148702E+00  0.1043750E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.4800000E+03  0.3148008E+00  0.1043791E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.4500000E+03  0.3146467E+00  0.1044086E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.4200000E+03  0.3148221E+00  0.1043857E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.3900000E+03  0.3151160E+00  0.1043377E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.3600000E+03  0.3148608E+00  0.1043835E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.3300000E+03  0.3155146E+00  0.1042897E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.3000000E+03  0.3205677E+00  0.1036777E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.2700000E+03  0.3450192E+00  0.1011818E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.2400000E+03  0.4291049E+00  0.9495885E+06  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.2100000E+03  0.7002341E+00  0.8433326E+06  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.1800000E+03  0.2622558E+01  0.7066987E+06  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.0000000E+00  0.8179103E-01 -0.1042726E+07  0.1500000E+05 -0.5146808E+02  0.7393063E+11              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.8153715E-01 -0.9536272E+06  0.1467903E+05 -0.5552082E+02  0.7393063E+11              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.8081892E-01 -0.8664806E+06  0.1433390E+05 -0.5952249E+02  0.7393063E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.7967875E-01 -0.7814346E+06  0.1396496E+05 -0.6345761E+02  0.7393063E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.7815808E-01 -0.6986350E+06  0.1357266E+05 -0.6731111E+02  0.7393063E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.7629721E-01 -0.6182245E+06  0.1315752E+05 -0.7106817E+02  0.7393063E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.7413529E-01 -0.5403424E+06  0.1272017E+05 -0.7471429E+02  0.7393063E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.7171027E-01 -0.4651238E+06  0.1226132E+05 -0.7823515E+02  0.7393063E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.6905875E-01 -0.3926989E+06  0.1178177E+05 -0.8161669E+02  0.7393063E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.6621601E-01 -0.3231931E+06  0.1128238E+05 -0.8484501E+02  0.7393063E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.6321589E-01 -0.2567260E+06  0.1076413E+05 -0.8790640E+02  0.7393063E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.6009077E-01 -0.1934111E+06  0.1022805E+05 -0.9078733E+02  0.7393063E+11              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.5687146E-01 -0.1333550E+06  0.9675262E+04 -0.9347443E+02  0.7393063E+11              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.5358722E-01 -0.7665757E+05  0.9106975E+04 -0.9595447E+02  0.7393063E+11              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.5026565E-01 -0.2341074E+05  0.8524469E+04 -0.9821439E+02  0.7393063E+11              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.4693268E-01  0.2630151E+05  0.7929102E+04 -0.1002413E+03  0.7393063E+11              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.4361251E-01  0.7240380E+05  0.7322311E+04 -0.1020223E+03  0.7393063E+11              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.4032761E-01  0.1148298E+06  0.6705610E+04 -0.1035448E+03  0.7393063E+11              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.3709862E-01  0.1535225E+06  0.6080587E+04 -0.1047961E+03  0.7393063E+11              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.3394438E-01  0.1884351E+06  0.5448907E+04 -0.1057638E+03  0.7393063E+11              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.3088191E-01  0.2195311E+06  0.4812310E+04 -0.1064353E+03  0.7393063E+11              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.2792633E-01  0.2467846E+06  0.4172610E+04 -0.1067979E+03  0.7393063E+11              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.2509092E-01  0.2701815E+06  0.3531700E+04 -0.1068388E+03  0.7393063E+11              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.2238707E-01  0.2897190E+06  0.2891549E+04 -0.1065448E+03  0.7393063E+11              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.1982431E-01  0.3054067E+06  0.2254210E+04 -0.1059019E+03  0.7393063E+11              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.1741025E-01  0.3172672E+06  0.1621819E+04 -0.1048951E+03  0.7393063E+11              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.1515069E-01  0.3253359E+06  0.9966091E+03 -0.1035080E+03  0.7393063E+11              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.1304955E-01  0.3296626E+06  0.3809211E+03 -0.1017213E+03  0.7393063E+11              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.1110894E-01  0.3303112E+06 -0.2227789E+03 -0.9951199E+02  0.7393063E+11              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.9329163E-02  0.3273612E+06 -0.8118671E+03 -0.9685074E+02  0.7393063E+11              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.7708797E-02  0.3209088E+06 -0.1352184E+04 -0.8325501E+02  0.7393063E+11              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.6244695E-02  0.3114435E+06 -0.1811022E+04 -0.6969080E+02  0.7393063E+11              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.4932249E-02  0.2994542E+06 -0.2190553E+04 -0.5681951E+02  0.7393063E+11              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.3765619E-02  0.2854048E+06 -0.2495218E+04 -0.4473556E+02  0.7393063E+11              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03  0.2737966E-02  0.2697310E+06 -0.2729963E+04 -0.3351270E+02  0.7393063E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03  0.1841656E-02  0.2528376E+06 -0.2900115E+04 -0.2320486E+02  0.7393063E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.1068463E-02  0.2350965E+06 -0.3011272E+04 -0.1384728E+02  0.7393063E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03  0.4097494E-03  0.2168455E+06 -0.3069187E+04 -0.5457862E+01  0.7393063E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03 -0.1433731E-03  0.1983875E+06 -0.3079677E+04  0.1961344E+01  0.7393063E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03 -0.5998922E-03  0.1799904E+06 -0.3048525E+04  0.8422486E+01  0.7393063E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03 -0.9687663E-03  0.1618877E+06 -0.2981407E+04  0.1395023E+02  0.7393063E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03 -0.1258810E-02  0.1442794E+06 -0.2883816E+04  0.1858004E+02  0.7393063E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.1478598E-02  0.1273329E+06 -0.2761007E+04  0.2235641E+02  0.7393063E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03 -0.1636383E-02  0.1111850E+06 -0.2617944E+04  0.2533121E+02  0.7393063E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03 -0.1740026E-02  0.9594371E+05 -0.2459264E+04  0.2756202E+02  0.7393063E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03 -0.1796951E-02  0.8168993E+05 -0.2289247E+04  0.2911060E+02  0.7393063E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03 -0.1814097E-02  0.6848016E+05 -0.2111790E+04  0.3004144E+02  0.7393063E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03 -0.1797897E-02  0.5634854E+05 -0.1930405E+04  0.3042042E+02  0.7393063E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.1754259E-02  0.4530931E+05 -0.1748203E+04  0.3031359E+02  0.7393063E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03 -0.1688557E-02  0.3535917E+05 -0.1567904E+04  0.2978615E+02  0.7393063E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03 -0.1605638E-02  0.2647961E+05 -0.1391841E+04  0.2890148E+02  0.7393063E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03 -0.1509825E-02  0.1863921E+05 -0.1221975E+04  0.2772038E+02  0.7393063E+11              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03 -0.1404935E-02  0.1179584E+05 -0.1059913E+04  0.2630039E+02  0.7393063E+11              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03 -0.1294302E-02  0.5898702E+04 -0.9069259E+03  0.2469528E+02  0.7393063E+11              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03 -0.1180796E-02  0.8903114E+03 -0.7639760E+03  0.2295467E+02  0.7393063E+11              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03 -0.1066856E-02 -0.3291755E+04 -0.6317407E+03  0.2112376E+02  0.7393063E+11              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03 -0.9545200E-03 -0.6713205E+04 -0.5106401E+03  0.1924312E+02  0.7393063E+11              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03 -0.8454525E-03 -0.9441576E+04 -0.4008647E+03  0.1734869E+02  0.7393063E+11              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03 -0.7409825E-03 -0.1154493E+05 -0.3024035E+03  0.1547172E+02  0.7393063E+11              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03 -0.6421343E-03 -0.1309075E+05 -0.2150715E+03  0.1363893E+02  0.7393063E+11              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.5496605E-03 -0.1414493E+05 -0.1385367E+03  0.1187267E+02  0.7393063E+11              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03 -0.4640744E-03 -0.1477100E+05 -0.7234551E+02  0.1019107E+02  0.7393063E+11              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03 -0.3856810E-03 -0.1502947E+05 -0.1594709E+02  0.8608400E+01  0.7393063E+11              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03 -0.3146061E-03 -0.1497731E+05  0.3128391E+02  0.7135266E+01  0.7393063E+11              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03 -0.2508243E-03 -0.1466755E+05  0.7002668E+02  0.5778991E+01  0.7393063E+11              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03 -0.1941847E-03 -0.1414903E+05  0.1009954E+03  0.4543922E+01  0.7393063E+11              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.1444349E-03 -0.1346624E+05  0.1249225E+03  0.3431773E+01  0.7393063E+11              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03 -0.1012424E-03 -0.1265925E+05  0.1425437E+03  0.2441967E+01  0.7393063E+11              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03 -0.6421423E-04 -0.1176374E+05  0.1545855E+03  0.1571964E+01  0.7393063E+11              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03 -0.3291433E-04 -0.1081106E+05  0.1617542E+03  0.8175921E+00  0.7393063E+11              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03 -0.6878806E-05 -0.9828423E+04  0.1647270E+03  0.1733459E+00  0.7393063E+11              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03  0.1437084E-04 -0.8839066E+04  0.1641451E+03 -0.3673187E+00  0.7393063E+11              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03  0.3131637E-04 -0.7862501E+04  0.1606080E+03 -0.8117203E+00  0.7393063E+11              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03  0.4443331E-04 -0.6914776E+04  0.1546697E+03 -0.1167707E+01  0.7393063E+11              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03  0.5418314E-04 -0.6008752E+04  0.1468362E+03 -0.1443439E+01  0.7393063E+11              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03  0.6100706E-04 -0.5154399E+04  0.1375644E+03 -0.1647191E+01  0.7393063E+11              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03  0.6532107E-04 -0.4359093E+04  0.1272612E+03 -0.1787185E+01  0.7393063E+11              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03  0.6751246E-04 -0.3627915E+04  0.1162853E+03 -0.1871445E+01  0.7393063E+11              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03  0.6793726E-04 -0.2963931E+04  0.1049480E+03 -0.1907678E+01  0.7393063E+11              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03  0.6691880E-04 -0.2368480E+04  0.9351542E+02 -0.1903171E+01  0.7393063E+11              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03  0.6474702E-04 -0.1841427E+04  0.8221177E+02 -0.1864714E+01  0.7393063E+11              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03  0.6167857E-04 -0.1381414E+04  0.7122198E+02 -0.1798547E+01  0.7393063E+11              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03  0.5793745E-04 -0.9860822E+03  0.6069540E+02 -0.1710314E+01  0.7393063E+11              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03  0.5371617E-04 -0.6522733E+03  0.5074934E+02 -0.1605039E+01  0.7393063E+11              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03  0.4917727E-04 -0.3762140E+03  0.4147286E+02 -0.1487121E+01  0.7393063E+11              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03  0.4445517E-04 -0.1536728E+03  0.3293052E+02 -0.1360328E+01  0.7393063E+11              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03  0.3965824E-04  0.1990407E+02  0.2516608E+02 -0.1227819E+01  0.7393063E+11              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03  0.3487100E-04  0.1492785E+03  0.1820614E+02 -0.1092160E+01  0.7393063E+11              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03  0.3015646E-04  0.2393279E+03  0.1206359E+02 -0.9553565E+00  0.7393063E+11              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03  0.2555845E-04  0.2949728E+03  0.6740842E+01 -0.8188927E+00  0.7393063E+11              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03  0.2110408E-04  0.3211233E+03  0.2232848E+01 -0.6837721E+00  0.7393063E+11              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03  0.1680607E-04  0.3226422E+03 -0.1470169E+01 -0.5505669E+00  0.7393063E+11              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03  0.1266518E-04  0.3043251E+03 -0.4380282E+01 -0.4194707E+00  0.7393063E+11              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03  0.8672470E-05  0.2708922E+03 -0.6509757E+01 -0.2903543E+00  0.7393063E+11              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03  0.4811673E-05  0.2269934E+03 -0.7869301E+01 -0.1628270E+00  0.7393063E+11              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03  0.1061408E-05  0.1772217E+03 -0.8466682E+01 -0.3630016E-01  0.7393063E+11              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03 -0.2602559E-05  0.1261346E+03 -0.8305749E+01  0.8994445E-01  0.7393063E+11              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03 -0.6205107E-05  0.7827938E+02 -0.7385869E+01  0.2166823E+00  0.7393063E+11              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03 -0.9769536E-05  0.3822089E+02 -0.5701814E+01  0.3446692E+00  0.7393063E+11              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03 -0.1331535E-04  0.1056864E+02 -0.3244129E+01  0.4745592E+00  0.7393063E+11              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03 -0.1685603E-04  0.0000000E+00  0.0000000E+00  0.6068170E+00  0.7393063E+11              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
   19                                                                                                   Line 11a: Num. points on Ytop vs. pile length curve for load case 2
  0.6000000E+03  0.8179103E-01 -0.1042726E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.5700000E+03  0.8174506E-01 -0.1042711E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.5400000E+03  0.8170842E-01 -0.1042703E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.5100000E+03  0.8169697E-01 -0.1042712E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.4800000E+03  0.8170888E-01 -0.1042721E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.4500000E+03  0.8174303E-01 -0.1042771E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.4200000E+03  0.8173910E-01 -0.1042849E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.3900000E+03  0.8168634E-01 -0.1042949E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.3600000E+03  0.8173674E-01 -0.1042973E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.3300000E+03  0.8192252E-01 -0.1042893E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.3000000E+03  0.8320734E-01 -0.1044514E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.2700000E+03  0.8744705E-01 -0.1055132E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.2400000E+03  0.9662325E-01 -0.1091303E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.2100000E+03  0.1074671E+00 -0.1165689E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.1800000E+03  0.1124483E+00 -0.1247787E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.1500000E+03  0.1156413E+00 -0.1246923E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.1200000E+03  0.2014922E+00 -0.1037924E+07  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.9000000E+02  0.6334432E+00 -0.7676883E+06  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.6000000E+02  0.3284074E+01 -0.4961991E+06  0.1500000E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.1500000E+05  0.3145760E+00  0.1044426E+07  0.1500000E+05 -0.2443041E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.1500000E+05  0.8179103E-01 -0.1042726E+07  0.1500000E+05  0.1156482E-17                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
