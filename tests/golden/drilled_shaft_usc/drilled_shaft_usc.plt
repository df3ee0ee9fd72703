    3    1    0                                                                                         Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3a : Number of axial thrusts for conventional analysis
  126            0.1500000E+03  0.1139593E+05                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1, Thrust 1
  0.2341975E+03  0.3747160E+09  0.6250000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.4683896E+03  0.3747117E+09  0.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.7025709E+03  0.3747045E+09  0.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.9366342E+03  0.3746537E+09  0.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.1170211E+04  0.3744675E+09  0.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.1403089E+04  0.3741570E+09  0.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.1635179E+04  0.3737553E+09  0.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.1866444E+04  0.3732889E+09  0.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.2096865E+04  0.3727760E+09  0.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.2326431E+04  0.3722289E+09  0.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.2555136E+04  0.3716561E+09  0.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.2782977E+04  0.3710636E+09  0.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.3009951E+04  0.3704555E+09  0.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.3009951E+04  0.3439944E+09  0.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.3009951E+04  0.3210615E+09  0.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.3009951E+04  0.3009951E+09  0.1000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.3009951E+04  0.2832895E+09  0.1062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.3009951E+04  0.2675512E+09  0.1125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.3009951E+04  0.2534696E+09  0.1187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.3009951E+04  0.2407961E+09  0.1250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.3009951E+04  0.2293296E+09  0.1312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.3009951E+04  0.2189055E+09  0.1375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.3009951E+04  0.2093879E+09  0.1437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.3009951E+04  0.2006634E+09  0.1500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.3009951E+04  0.1926369E+09  0.1562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.3009951E+04  0.1852278E+09  0.1625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.3009951E+04  0.1783675E+09  0.1687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.3009951E+04  0.1719972E+09  0.1750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.3009951E+04  0.1660663E+09  0.1812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.3009951E+04  0.1605307E+09  0.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.3009951E+04  0.1553523E+09  0.1937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.3009951E+04  0.1504976E+09  0.2000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.3009951E+04  0.1459370E+09  0.2062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.3009951E+04  0.1416448E+09  0.2125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.3009951E+04  0.1375978E+09  0.2187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.3055545E+04  0.1358020E+09  0.2250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.3106181E+04  0.1343213E+09  0.2312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.3156783E+04  0.1329172E+09  0.2375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.3207239E+04  0.1315790E+09  0.2437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.3307510E+04  0.1290736E+09  0.2562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.3407653E+04  0.1267964E+09  0.2687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.3507094E+04  0.1246967E+09  0.2812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.3606340E+04  0.1227690E+09  0.2937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.3705400E+04  0.1209927E+09  0.3062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.3803868E+04  0.1193370E+09  0.3187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.3902215E+04  0.1178027E+09  0.3312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.4000439E+04  0.1163764E+09  0.3437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.4098286E+04  0.1150396E+09  0.3562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.4195850E+04  0.1137858E+09  0.3687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.4293293E+04  0.1126110E+09  0.3812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.4390616E+04  0.1115077E+09  0.3937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.4487810E+04  0.1104692E+09  0.4062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.4584577E+04  0.1094824E+09  0.4187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.4681224E+04  0.1085501E+09  0.4312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.4777753E+04  0.1076677E+09  0.4437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.4874163E+04  0.1068310E+09  0.4562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.4970452E+04  0.1060363E+09  0.4687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.5066621E+04  0.1052804E+09  0.4812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.5162510E+04  0.1045572E+09  0.4937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.5258218E+04  0.1038660E+09  0.5062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.5353808E+04  0.1032059E+09  0.5187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.5449278E+04  0.1025746E+09  0.5312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.5544628E+04  0.1019702E+09  0.5437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.5639857E+04  0.1013907E+09  0.5562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.5734965E+04  0.1008346E+09  0.5687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.5829951E+04  0.1003002E+09  0.5812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.5924815E+04  0.9978636E+08  0.5937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.6019518E+04  0.9929102E+08  0.6062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.6114005E+04  0.9881220E+08  0.6187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.6208370E+04  0.9835041E+08  0.6312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.6302613E+04  0.9790467E+08  0.6437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.6396733E+04  0.9747403E+08  0.6562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.6490731E+04  0.9705765E+08  0.6687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.6584604E+04  0.9665473E+08  0.6812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.6678352E+04  0.9626454E+08  0.6937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.6771976E+04  0.9588638E+08  0.7062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.6865473E+04  0.9551963E+08  0.7187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.6958844E+04  0.9516369E+08  0.7312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.7052088E+04  0.9481799E+08  0.7437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.7423777E+04  0.9352790E+08  0.7937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.7793257E+04  0.9236453E+08  0.8437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.8160542E+04  0.9130676E+08  0.8937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.8524120E+04  0.9032180E+08  0.9437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.8836210E+04  0.8891784E+08  0.9937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.9110919E+04  0.8729024E+08  0.1043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.9286531E+04  0.8490543E+08  0.1093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.9438634E+04  0.8252358E+08  0.1143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.9589352E+04  0.8032965E+08  0.1193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.9739033E+04  0.7830378E+08  0.1243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.9887657E+04  0.7642634E+08  0.1293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.1003390E+05  0.7467085E+08  0.1343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.1015057E+05  0.7282920E+08  0.1393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.1021778E+05  0.7077249E+08  0.1443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.1027733E+05  0.6880220E+08  0.1493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.1033629E+05  0.6695570E+08  0.1543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.1039423E+05  0.6521871E+08  0.1593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.1045069E+05  0.6357836E+08  0.1643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.1050657E+05  0.6203141E+08  0.1693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.1056185E+05  0.6056976E+08  0.1743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.1061653E+05  0.5918622E+08  0.1793750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.1067058E+05  0.5787436E+08  0.1843750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.1072365E+05  0.5662651E+08  0.1893750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.1077559E+05  0.5543714E+08  0.1943750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.1082693E+05  0.5430434E+08  0.1993750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.1087763E+05  0.5322389E+08  0.2043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.1092758E+05  0.5219144E+08  0.2093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.1097689E+05  0.5120417E+08  0.2143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.1102539E+05  0.5025820E+08  0.2193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.1107186E+05  0.4934535E+08  0.2243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.1111489E+05  0.4845729E+08  0.2293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.1114736E+05  0.4756209E+08  0.2343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.1117386E+05  0.4667933E+08  0.2393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.1119006E+05  0.4579053E+08  0.2443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.1120375E+05  0.4492732E+08  0.2493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.1121553E+05  0.4409053E+08  0.2543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.1122694E+05  0.4328459E+08  0.2593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.1123809E+05  0.4250814E+08  0.2643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.1124906E+05  0.4175984E+08  0.2693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.1125984E+05  0.4103813E+08  0.2743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.1131564E+05  0.3717663E+08  0.3043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.1136494E+05  0.3398860E+08  0.3343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.1140841E+05  0.3130954E+08  0.3643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.1144733E+05  0.2902652E+08  0.3943750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.1148149E+05  0.2705505E+08  0.4243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.1150924E+05  0.2532982E+08  0.4543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.1150924E+05  0.2376101E+08  0.4843750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
    3                                                                                                   Line 6 : number of output p-y curves
  0.6000000E+02   17                                                                                    Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.2133333E-02  0.4591111E+02                                                                          Line 8(2): y(in), p(lb/in), for soft clay
  0.1706667E-01  0.9182222E+02                                                                          Line 8(3): y(in), p(lb/in), for soft clay
  0.5760000E-01  0.1377333E+03                                                                          Line 8(4): y(in), p(lb/in), for soft clay
  0.1365333E+00  0.1836444E+03                                                                          Line 8(5): y(in), p(lb/in), for soft clay
  0.2666667E+00  0.2295556E+03                                                                          Line 8(6): y(in), p(lb/in), for soft clay
  0.4608000E+00  0.2754667E+03                                                                          Line 8(7): y(in), p(lb/in), for soft clay
  0.7317333E+00  0.3213778E+03                                                                          Line 8(8): y(in), p(lb/in), for soft clay
  0.1092267E+01  0.3672889E+03                                                                          Line 8(9): y(in), p(lb/in), for soft clay
  0.1555200E+01  0.4132000E+03                                                                          Line 8(10): y(in), p(lb/in), for soft clay
  0.2133333E+01  0.4591111E+03                                                                          Line 8(11): y(in), p(lb/in), for soft clay
  0.2839467E+01  0.5050222E+03                                                                          Line 8(12): y(in), p(lb/in), for soft clay
  0.3686400E+01  0.5509333E+03                                                                          Line 8(13): y(in), p(lb/in), for soft clay
  0.4686933E+01  0.5968444E+03                                                                          Line 8(14): y(in), p(lb/in), for soft clay
  0.5853867E+01  0.6427556E+03                                                                          Line 8(15): y(in), p(lb/in), for soft clay
  0.7200000E+01  0.6886667E+03                                                                          Line 8(16): y(in), p(lb/in), for soft clay
  0.7650000E+01  0.6886667E+03                                                                          Line 8(17): y(in), p(lb/in), for soft clay
  0.1800000E+03   17                                                                                    Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.2133333E-02  0.8190000E+02                                                                          Line 8(2): y(in), p(lb/in), for soft clay
  0.1706667E-01  0.1638000E+03                                                                          Line 8(3): y(in), p(lb/in), for soft clay
  0.5760000E-01  0.2457000E+03                                                                          Line 8(4): y(in), p(lb/in), for soft clay
  0.1365333E+00  0.3276000E+03                                                                          Line 8(5): y(in), p(lb/in), for soft clay
  0.2666667E+00  0.4095000E+03                                                                          Line 8(6): y(in), p(lb/in), for soft clay
  0.4608000E+00  0.4914000E+03                                                                          Line 8(7): y(in), p(lb/in), for soft clay
  0.7317333E+00  0.5733000E+03                                                                          Line 8(8): y(in), p(lb/in), for soft clay
  0.1092267E+01  0.6552000E+03                                                                          Line 8(9): y(in), p(lb/in), for soft clay
  0.1555200E+01  0.7371000E+03                                                                          Line 8(10): y(in), p(lb/in), for soft clay
  0.2133333E+01  0.8190000E+03                                                                          Line 8(11): y(in), p(lb/in), for soft clay
  0.2839467E+01  0.9009000E+03                                                                          Line 8(12): y(in), p(lb/in), for soft clay
  0.3686400E+01  0.9828000E+03                                                                          Line 8(13): y(in), p(lb/in), for soft clay
  0.4686933E+01  0.1064700E+04                                                                          Line 8(14): y(in), p(lb/in), for soft clay
  0.5853867E+01  0.1146600E+04                                                                          Line 8(15): y(in), p(lb/in), for soft clay
  0.7200000E+01  0.1228500E+04                                                                          Line 8(16): y(in), p(lb/in), for soft clay
  0.7650000E+01  0.1228500E+04                                                                          Line 8(17): y(in), p(lb/in), for soft clay
  0.3600000E+03   17                                                                                    Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 3
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for sand
  0.2964517E-01  0.1035209E+04                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.8149561E-01  0.1914476E+04                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.1333461E+00  0.2582665E+04                                                                          Line 8(4): y(in), p(lb/in), for sand
  0.1851965E+00  0.3153559E+04                                                                          Line 8(5): y(in), p(lb/in), for sand
  0.2370469E+00  0.3664203E+04                                                                          Line 8(6): y(in), p(lb/in), for sand
  0.2888974E+00  0.4132495E+04                                                                          Line 8(7): y(in), p(lb/in), for sand
  0.3407478E+00  0.4568772E+04                                                                          Line 8(8): y(in), p(lb/in), for sand
  0.3925982E+00  0.4979673E+04                                                                          Line 8(9): y(in), p(lb/in), for sand
  0.4444487E+00  0.5369771E+04                                                                          Line 8(10): y(in), p(lb/in), for sand
  0.4962991E+00  0.5742384E+04                                                                          Line 8(11): y(in), p(lb/in), for sand
  0.5481496E+00  0.6100014E+04                                                                          Line 8(12): y(in), p(lb/in), for sand
  0.6000000E+00  0.6444603E+04                                                                          Line 8(13): y(in), p(lb/in), for sand
  0.9750000E+00  0.8893552E+04                                                                          Line 8(14): y(in), p(lb/in), for sand
  0.1350000E+01  0.1134250E+05                                                                          Line 8(15): y(in), p(lb/in), for sand
  0.1620000E+01  0.1134250E+05                                                                          Line 8(16): y(in), p(lb/in), for sand
  0.1890000E+01  0.1134250E+05                                                                          Line 8(17): y(in), p(lb/in), for sand
    3  101    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.1125922E+00  0.0000000E+00  0.2000000E+05 -0.1125370E+03  0.3747160E+12              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+01  0.1069775E+00  0.1419253E+06  0.1917221E+05 -0.1174054E+03  0.3747160E+12              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+02  0.1013823E+00  0.2777613E+06  0.1831019E+05 -0.1220451E+03  0.3747146E+12              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+02  0.9582564E-01  0.4072647E+06  0.1741563E+05 -0.1264426E+03  0.3747123E+12              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+02  0.9032528E-01  0.5302049E+06  0.1649033E+05 -0.1305844E+03  0.3747092E+12              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.8489827E-01  0.6463646E+06  0.1553618E+05 -0.1344570E+03  0.3747058E+12              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+02  0.7956069E-01  0.7555406E+06  0.1455517E+05 -0.1380470E+03  0.3746902E+12              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+02  0.7432764E-01  0.8575446E+06  0.1354937E+05 -0.1413407E+03  0.3746677E+12              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+02  0.6921324E-01  0.9522037E+06  0.1252098E+05 -0.1443246E+03  0.3746384E+12              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+02  0.6423060E-01  0.1039361E+07  0.1147226E+05 -0.1469850E+03  0.3745615E+12              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.5939181E-01  0.1118878E+07  0.1040561E+05 -0.1493082E+03  0.3745018E+12              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7920000E+02  0.5470790E-01  0.1190630E+07  0.9323491E+04 -0.1512802E+03  0.3744354E+12              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8640000E+02  0.5018883E-01  0.1254516E+07  0.8228490E+04 -0.1528868E+03  0.3743418E+12              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9360000E+02  0.4584350E-01  0.1310450E+07  0.7123289E+04 -0.1541134E+03  0.3742673E+12              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1008000E+03  0.4167967E-01  0.1358368E+07  0.6010678E+04 -0.1549451E+03  0.3742084E+12              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.3770402E-01  0.1398225E+07  0.4893558E+04 -0.1553662E+03  0.3741624E+12              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1152000E+03  0.3392209E-01  0.1429999E+07  0.3774943E+04 -0.1553601E+03  0.3741037E+12              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1224000E+03  0.3033832E-01  0.1453689E+07  0.2657974E+04 -0.1549092E+03  0.3740584E+12              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1296000E+03  0.2695601E-01  0.1469319E+07  0.1545922E+04 -0.1539942E+03  0.3740294E+12              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1368000E+03  0.2377735E-01  0.1476935E+07  0.4422061E+03 -0.1525935E+03  0.3740154E+12              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.2080340E-01  0.1476609E+07 -0.6495888E+03 -0.1506828E+03  0.3740160E+12              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1512000E+03  0.1803411E-01  0.1468442E+07 -0.1725687E+04 -0.1482332E+03  0.3740310E+12              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1584000E+03  0.1546835E-01  0.1452560E+07 -0.2782083E+04 -0.1452101E+03  0.3740606E+12              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1656000E+03  0.1310389E-01  0.1429119E+07 -0.3814491E+04 -0.1415700E+03  0.3741055E+12              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1728000E+03  0.1093746E-01  0.1398311E+07 -0.4818267E+04 -0.1372566E+03  0.3741624E+12              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.8964774E-02  0.1360357E+07 -0.5788288E+04 -0.1321937E+03  0.3742060E+12              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1872000E+03  0.7180539E-02  0.1315523E+07 -0.6718771E+04 -0.1262738E+03  0.3742609E+12              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1944000E+03  0.5578521E-02  0.1264115E+07 -0.7602964E+04 -0.1193354E+03  0.3743286E+12              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2016000E+03  0.4151568E-02  0.1206494E+07 -0.8432600E+04 -0.1111192E+03  0.3744113E+12              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2088000E+03  0.2891663E-02  0.1143089E+07 -0.9196823E+04 -0.1011648E+03  0.3744853E+12              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.1789996E-02  0.1074414E+07 -0.9879686E+04 -0.8851945E+02  0.3745341E+12              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2232000E+03  0.8370399E-03  0.1001129E+07 -0.1045231E+05 -0.7054251E+02  0.3745936E+12              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2304000E+03  0.2263057E-04  0.9241663E+06 -0.1078840E+05 -0.2281517E+02  0.3746557E+12              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2376000E+03 -0.6639046E-03  0.8460015E+06 -0.1062414E+05  0.6844221E+02  0.3746700E+12              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2448000E+03 -0.1233386E-02  0.7713671E+06 -0.1027962E+05  0.2725849E+02  0.3746864E+12              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.1696144E-02  0.6981298E+06 -0.1004192E+05  0.3876774E+02  0.3747046E+12              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2592000E+03 -0.2062316E-02  0.6268878E+06 -0.9727008E+04  0.4870840E+02  0.3747062E+12              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2664000E+03 -0.2341759E-02  0.5581578E+06 -0.9346074E+04  0.5710674E+02  0.3747082E+12              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2736000E+03 -0.2543983E-02  0.4923766E+06 -0.8910063E+04  0.6400726E+02  0.3747106E+12              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2808000E+03 -0.2678088E-02  0.4299033E+06 -0.8429544E+04  0.6947042E+02  0.3747121E+12              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.2752717E-02  0.3710224E+06 -0.7914597E+04  0.7357023E+02  0.3747128E+12              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2952000E+03 -0.2776017E-02  0.3159478E+06 -0.7374733E+04  0.7639196E+02  0.3747138E+12              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3024000E+03 -0.2755607E-02  0.2648267E+06 -0.6818815E+04  0.7802981E+02  0.3747150E+12              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3096000E+03 -0.2698560E-02  0.2177452E+06 -0.6255003E+04  0.7858470E+02  0.3747160E+12              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3168000E+03 -0.2611389E-02  0.1747330E+06 -0.5690714E+04  0.7816216E+02  0.3747160E+12              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03 -0.2500044E-02  0.1357692E+06 -0.5132597E+04  0.7687035E+02  0.3747160E+12              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3312000E+03 -0.2369916E-02  0.1007874E+06 -0.4586518E+04  0.7481821E+02  0.3747160E+12              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3384000E+03 -0.2225845E-02  0.6968218E+05 -0.4057563E+04  0.7211385E+02  0.3747160E+12              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3456000E+03 -0.2072134E-02  0.4231386E+05 -0.3550046E+04  0.6886300E+02  0.3747160E+12              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3528000E+03 -0.1912568E-02  0.1851452E+05 -0.3067535E+04  0.6516776E+02  0.3747160E+12              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.1750442E-02 -0.1906904E+04 -0.2612880E+04  0.6112543E+02  0.3747160E+12              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3672000E+03 -0.1588579E-02 -0.1915955E+05 -0.2188249E+04  0.5682764E+02  0.3747160E+12              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3744000E+03 -0.1429367E-02 -0.3346585E+05 -0.1795175E+04  0.5235956E+02  0.3747160E+12              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3816000E+03 -0.1274784E-02 -0.4505714E+05 -0.1434603E+04  0.4779934E+02  0.3747160E+12              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3888000E+03 -0.1126436E-02 -0.5416957E+05 -0.1106942E+04  0.4321771E+02  0.3747160E+12              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.9855807E-03 -0.6104047E+05 -0.8121179E+03  0.3867774E+02  0.3747160E+12              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4032000E+03 -0.8531705E-03 -0.6590506E+05 -0.5496331E+03  0.3423471E+02  0.3747160E+12              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4104000E+03 -0.7298779E-03 -0.6899355E+05 -0.3186177E+03  0.2993622E+02  0.3747160E+12              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4176000E+03 -0.6161302E-03 -0.7052871E+05 -0.1178874E+03  0.2582222E+02  0.3747160E+12              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4248000E+03 -0.5121398E-03 -0.7072378E+05  0.5400405E+02  0.2192539E+02  0.3747160E+12              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03 -0.4179336E-03 -0.6978078E+05  0.1987125E+03  0.1827139E+02  0.3747160E+12              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4392000E+03 -0.3333812E-03 -0.6788914E+05  0.3180550E+03  0.1487931E+02  0.3747160E+12              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4464000E+03 -0.2582210E-03 -0.6522475E+05  0.4139641E+03  0.1176214E+02  0.3747160E+12              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4536000E+03 -0.1920842E-03 -0.6194925E+05  0.4884460E+03  0.8927280E+01  0.3747160E+12              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4608000E+03 -0.1345179E-03 -0.5820968E+05  0.5435418E+03  0.6377102E+01  0.3747160E+12              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03 -0.8500447E-04 -0.5413831E+05  0.5812935E+03  0.4109490E+01  0.3747160E+12              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4752000E+03 -0.4298084E-04 -0.4985278E+05  0.6037140E+03  0.2118428E+01  0.3747160E+12              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4824000E+03 -0.7854076E-05 -0.4545640E+05  0.6127608E+03  0.3945663E+00  0.3747160E+12              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4896000E+03  0.2098403E-04 -0.4103862E+05  0.6103141E+03 -0.1074226E+01  0.3747160E+12              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4968000E+03  0.4414466E-04 -0.3667568E+05  0.5981585E+03 -0.2302323E+01  0.3747160E+12              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03  0.6223139E-04 -0.3243133E+05  0.5779691E+03 -0.3305831E+01  0.3747160E+12              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5112000E+03  0.7583143E-04 -0.2835768E+05  0.5513005E+03 -0.4102115E+01  0.3747160E+12              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5184000E+03  0.8550832E-04 -0.2449609E+05  0.5195792E+03 -0.4709355E+01  0.3747160E+12              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5256000E+03  0.9179631E-04 -0.2087813E+05  0.4840994E+03 -0.5146147E+01  0.3747160E+12              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5328000E+03  0.9519593E-04 -0.1752651E+05  0.4460212E+03 -0.5431139E+01  0.3747160E+12              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03  0.9617083E-04 -0.1445608E+05  0.4063713E+03 -0.5582717E+01  0.3747160E+12              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5472000E+03  0.9514582E-04 -0.1167476E+05  0.3660461E+03 -0.5618725E+01  0.3747160E+12              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5544000E+03  0.9250567E-04 -0.9184467E+04  0.3258163E+03 -0.5556232E+01  0.3747160E+12              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5616000E+03  0.8859489E-04 -0.6982020E+04  0.2863330E+03 -0.5411342E+01  0.3747160E+12              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5688000E+03  0.8371818E-04 -0.5059953E+04  0.2481357E+03 -0.5199032E+01  0.3747160E+12              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03  0.7814146E-04 -0.3407299E+04  0.2116602E+03 -0.4933039E+01  0.3747160E+12              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5832000E+03  0.7209336E-04 -0.2010303E+04  0.1772485E+03 -0.4625774E+01  0.3747160E+12              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5904000E+03  0.6576714E-04 -0.8530649E+03  0.1451579E+03 -0.4288266E+01  0.3747160E+12              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5976000E+03  0.5932290E-04  0.8188696E+02  0.1155717E+03 -0.3930138E+01  0.3747160E+12              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6048000E+03  0.5288999E-04  0.8130988E+03  0.8860858E+02 -0.3559610E+01  0.3747160E+12              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03  0.4656957E-04  0.1359764E+04  0.6433333E+02 -0.3183515E+01  0.3747160E+12              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6192000E+03  0.4043727E-04  0.1741367E+04  0.4276624E+02 -0.2807345E+01  0.3747160E+12              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6264000E+03  0.3454587E-04  0.1977401E+04  0.2389267E+02 -0.2435313E+01  0.3747160E+12              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6336000E+03  0.2892804E-04  0.2087147E+04  0.7672018E+01 -0.2070422E+01  0.3747160E+12              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6408000E+03  0.2359896E-04  0.2089520E+04 -0.5953905E+01 -0.1714556E+01  0.3747160E+12              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03  0.1855895E-04  0.2002967E+04 -0.1705320E+02 -0.1368581E+01  0.3747160E+12              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6552000E+03  0.1379603E-04  0.1845424E+04 -0.2569692E+02 -0.1032453E+01  0.3747160E+12              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6624000E+03  0.9288427E-05  0.1634321E+04 -0.3195298E+02 -0.7053402E+00  0.3747160E+12              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6696000E+03  0.5006920E-05  0.1386620E+04 -0.3588092E+02 -0.3857540E+00  0.3747160E+12              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6768000E+03  0.9172447E-06  0.1118892E+04 -0.3752771E+02 -0.7168897E-01  0.3747160E+12              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03 -0.3017638E-05  0.8474245E+03 -0.3692458E+02  0.2392250E+00  0.3747160E+12              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6912000E+03 -0.6835283E-05  0.5883408E+03 -0.3408496E+02  0.5495594E+00  0.3747160E+12              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6984000E+03 -0.1057154E-04  0.3577341E+03 -0.2900367E+02  0.8619101E+00  0.3747160E+12              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7056000E+03 -0.1425830E-04  0.1718015E+03 -0.2165745E+02  0.1178706E+01  0.3747160E+12              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7128000E+03 -0.1792129E-04  0.4696933E+02 -0.1200690E+02  0.1502002E+01  0.3747160E+12              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03 -0.2157779E-04  0.0000000E+00  0.0000000E+00  0.1833249E+01  0.3747160E+12              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.1468426E+01  0.1200000E+07  0.5000000E+05 -0.2648831E+03  0.3744211E+12              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+01  0.1399123E+01  0.1563530E+07  0.4805066E+05 -0.2766003E+03  0.3744211E+12              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+02  0.1330035E+01  0.1912688E+07  0.4601873E+05 -0.2878261E+03  0.3731759E+12              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+02  0.1261214E+01  0.2246886E+07  0.4390788E+05 -0.2985185E+03  0.3724056E+12              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+02  0.1192705E+01  0.2565561E+07  0.4172214E+05 -0.3086319E+03  0.3716267E+12              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.1124554E+01  0.2868184E+07  0.3946585E+05 -0.3181155E+03  0.3708238E+12              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+02  0.1056804E+01  0.3154255E+07  0.3714375E+05 -0.3269130E+03  0.1329879E+12              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+02  0.9902837E+00  0.3423194E+07  0.3476068E+05 -0.3350497E+03  0.1264555E+12              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+02  0.9251667E+00  0.3674554E+07  0.3232152E+05 -0.3424957E+03  0.1215301E+12              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+02  0.8616171E+00  0.3907924E+07  0.2983134E+05 -0.3492212E+03  0.1177169E+12              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.7997884E+00  0.4122932E+07  0.2729544E+05 -0.3551965E+03  0.1147147E+12              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7920000E+02  0.7398229E+00  0.4319247E+07  0.2471932E+05 -0.3603922E+03  0.1123098E+12              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8640000E+02  0.6818511E+00  0.4496581E+07  0.2210870E+05 -0.3647791E+03  0.1103773E+12              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9360000E+02  0.6259911E+00  0.4654687E+07  0.1946951E+05 -0.3683280E+03  0.1088007E+12              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1008000E+03  0.5723490E+00  0.4793367E+07  0.1680790E+05 -0.3710100E+03  0.1075290E+12              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.5210177E+00  0.4912467E+07  0.1413020E+05 -0.3727961E+03  0.1065097E+12              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1152000E+03  0.4720775E+00  0.5011883E+07  0.1144296E+05 -0.3736577E+03  0.1057058E+12              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1224000E+03  0.4255951E+00  0.5091559E+07  0.8752958E+04 -0.3735657E+03  0.1050888E+12              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1296000E+03  0.3816244E+00  0.5151493E+07  0.6067154E+04 -0.3724912E+03  0.1046385E+12              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1368000E+03  0.3402059E+00  0.5191735E+07  0.3392728E+04 -0.3704049E+03  0.1043425E+12              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.3013667E+00  0.5212387E+07  0.7370714E+03 -0.3672774E+03  0.1041928E+12              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1512000E+03  0.2651209E+00  0.5213611E+07 -0.1892210E+04 -0.3630784E+03  0.1041839E+12              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1584000E+03  0.2314693E+00  0.5195624E+07 -0.4487289E+04 -0.3577769E+03  0.1043142E+12              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1656000E+03  0.2003997E+00  0.5158702E+07 -0.7040112E+04 -0.3513406E+03  0.1045853E+12              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1728000E+03  0.1718872E+00  0.5103184E+07 -0.9542386E+04 -0.3437355E+03  0.1050004E+12              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.1458941E+00  0.5029468E+07 -0.1198556E+05 -0.3349250E+03  0.1055679E+12              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1872000E+03  0.1223708E+00  0.4938019E+07 -0.1436082E+05 -0.3248690E+03  0.1062994E+12              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1944000E+03  0.1012557E+00  0.4829368E+07 -0.1665903E+05 -0.3135228E+03  0.1072141E+12              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2016000E+03  0.8247567E-01  0.4704113E+07 -0.1887072E+05 -0.3008345E+03  0.1083365E+12              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2088000E+03  0.6594660E-01  0.4562926E+07 -0.2098600E+05 -0.2867421E+03  0.1096983E+12              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.5157383E-01  0.4406550E+07 -0.2299447E+05 -0.2711686E+03  0.1113333E+12              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2232000E+03  0.3925287E-01  0.4235810E+07 -0.2488513E+05 -0.2540140E+03  0.1132949E+12              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2304000E+03  0.2887008E-01  0.4051610E+07 -0.2664609E+05 -0.2351422E+03  0.1156659E+12              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2376000E+03  0.2030317E-01  0.3854948E+07 -0.2826428E+05 -0.2143550E+03  0.1185260E+12              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2448000E+03  0.1342231E-01  0.3646921E+07 -0.3000280E+05 -0.2685653E+03  0.1220242E+12              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03  0.8090786E-02  0.3424740E+07 -0.3163537E+05 -0.1849262E+03  0.1264230E+12              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2592000E+03  0.4163582E-02  0.3192761E+07 -0.3265511E+05 -0.9833673E+02  0.1319583E+12              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2664000E+03  0.1490658E-02  0.2955496E+07 -0.3313999E+05 -0.3635157E+02  0.3705928E+12              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2736000E+03 -0.7688386E-03  0.2716285E+07 -0.3320122E+05  0.1934418E+02  0.3712266E+12              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2808000E+03 -0.2649019E-02  0.2478020E+07 -0.3288420E+05  0.6871637E+02  0.3718373E+12              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.4183725E-02  0.2243265E+07 -0.3223428E+05  0.1118159E+03  0.3724140E+12              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2952000E+03 -0.5406168E-02  0.2014260E+07 -0.3129617E+05  0.1487699E+03  0.3729462E+12              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3024000E+03 -0.6348627E-02  0.1792925E+07 -0.3011342E+05  0.1797724E+03  0.3734240E+12              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3096000E+03 -0.7042186E-02  0.1580872E+07 -0.2872797E+05  0.2050753E+03  0.3738387E+12              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3168000E+03 -0.7516526E-02  0.1379417E+07 -0.2717977E+05  0.2249791E+03  0.3741838E+12              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03 -0.7799759E-02  0.1189597E+07 -0.2550648E+05  0.2398239E+03  0.3744371E+12              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3312000E+03 -0.7918296E-02  0.1012184E+07 -0.2374319E+05  0.2499805E+03  0.3745841E+12              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3384000E+03 -0.7896753E-02  0.8477092E+06 -0.2192223E+05  0.2558423E+03  0.3746697E+12              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3456000E+03 -0.7757919E-02  0.6964798E+06 -0.2007305E+05  0.2578181E+03  0.3747046E+12              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3528000E+03 -0.7522728E-02  0.5586012E+06 -0.1822213E+05  0.2563251E+03  0.3747082E+12              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.7210256E-02  0.4339990E+06 -0.1639295E+05  0.2517821E+03  0.3747120E+12              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3672000E+03 -0.6837741E-02  0.3224401E+06 -0.1460596E+05  0.2446039E+03  0.3747136E+12              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3744000E+03 -0.6420619E-02  0.2235547E+06 -0.1287868E+05  0.2351956E+03  0.3747160E+12              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3816000E+03 -0.5972569E-02  0.1368573E+06 -0.1122576E+05  0.2239475E+03  0.3747160E+12              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3888000E+03 -0.5505585E-02  0.6176651E+05 -0.9659118E+04  0.2112316E+03  0.3747160E+12              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.5030056E-02 -0.2375352E+04 -0.8188053E+04  0.1973975E+03  0.3747160E+12              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4032000E+03 -0.4554856E-02 -0.5628407E+05 -0.6819449E+04  0.1827703E+03  0.3747160E+12              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4104000E+03 -0.4087443E-02 -0.1007168E+06 -0.5557944E+04  0.1676480E+03  0.3747160E+12              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4176000E+03 -0.3633963E-02 -0.1364566E+06 -0.4406129E+04  0.1523006E+03  0.3747160E+12              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4248000E+03 -0.3199361E-02 -0.1642983E+06 -0.3364758E+04  0.1369689E+03  0.3747160E+12              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03 -0.2787489E-02 -0.1850361E+06 -0.2432958E+04  0.1218646E+03  0.3747160E+12              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4392000E+03 -0.2401216E-02 -0.1994526E+06 -0.1608434E+04  0.1071699E+03  0.3747160E+12              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4464000E+03 -0.2042536E-02 -0.2083093E+06 -0.8876826E+03  0.9303884E+02  0.3747160E+12              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4536000E+03 -0.1712674E-02 -0.2123385E+06 -0.2661900E+03  0.7959800E+02  0.3747160E+12              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4608000E+03 -0.1412189E-02 -0.2122370E+06  0.2613748E+03  0.6694777E+02  0.3747160E+12              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03 -0.1141065E-02 -0.2086605E+06  0.7009775E+03  0.5516410E+02  0.3747160E+12              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4752000E+03 -0.8988083E-03 -0.2022199E+06  0.1059049E+04  0.4430023E+02  0.3747160E+12              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4824000E+03 -0.6845277E-03 -0.1934786E+06  0.1342329E+04  0.3438871E+02  0.3747160E+12              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4896000E+03 -0.4970139E-03 -0.1829506E+06  0.1557725E+04  0.2544342E+02  0.3747160E+12              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4968000E+03 -0.3348104E-03 -0.1710998E+06  0.1712183E+04  0.1746172E+02  0.3747160E+12              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03 -0.1962776E-03 -0.1583403E+06  0.1812581E+04  0.1042658E+02  0.3747160E+12              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5112000E+03 -0.7965044E-04 -0.1450369E+06  0.1865628E+04  0.4308705E+01  0.3747160E+12              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5184000E+03  0.1691166E-04 -0.1315072E+06  0.1877787E+04 -0.9314065E+00  0.3747160E+12              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5256000E+03  0.9528042E-04 -0.1180231E+06  0.1855204E+04 -0.5341468E+01  0.3747160E+12              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5328000E+03  0.1573213E-03 -0.1048133E+06  0.1803663E+04 -0.8975531E+01  0.3747160E+12              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03  0.2048618E-03 -0.9206675E+05  0.1728539E+04 -0.1189223E+02  0.3747160E+12              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5472000E+03  0.2396654E-03 -0.7993473E+05  0.1634776E+04 -0.1415316E+02  0.3747160E+12              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5544000E+03  0.2634104E-03 -0.6853476E+05  0.1526867E+04 -0.1582140E+02  0.3747160E+12              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5616000E+03  0.2776740E-03 -0.5795354E+05  0.1408854E+04 -0.1696022E+02  0.3747160E+12              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5688000E+03  0.2839200E-03 -0.4825034E+05  0.1284322E+04 -0.1763188E+02  0.3747160E+12              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03  0.2834908E-03 -0.3946018E+05  0.1156419E+04 -0.1789666E+02  0.3747160E+12              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5832000E+03  0.2776025E-03 -0.3159695E+05  0.1027868E+04 -0.1781199E+02  0.3747160E+12              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5904000E+03  0.2673430E-03 -0.2465645E+05  0.9009906E+03 -0.1743177E+02  0.3747160E+12              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5976000E+03  0.2536723E-03 -0.1861910E+05  0.7777354E+03 -0.1680577E+02  0.3747160E+12              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6048000E+03  0.2374258E-03 -0.1345257E+05  0.6597093E+03 -0.1597927E+02  0.3747160E+12              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03  0.2193182E-03 -0.9114135E+04  0.5482103E+03 -0.1499268E+02  0.3747160E+12              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6192000E+03  0.1999497E-03 -0.5552726E+04  0.4442634E+03 -0.1388145E+02  0.3747160E+12              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6264000E+03  0.1798131E-03 -0.2710816E+04  0.3486568E+03 -0.1267593E+02  0.3747160E+12              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6336000E+03  0.1593013E-03 -0.5259705E+03  0.2619783E+03 -0.1140143E+02  0.3747160E+12              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6408000E+03  0.1387169E-03  0.1067836E+04  0.1846512E+03 -0.1007832E+02  0.3747160E+12              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03  0.1182801E-03  0.2139160E+04  0.1169691E+03 -0.8722261E+01  0.3747160E+12              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6552000E+03  0.9813933E-04  0.2758278E+04  0.5912895E+02 -0.7344448E+01  0.3747160E+12              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6624000E+03  0.7838012E-04  0.2996602E+04  0.1126177E+02 -0.5951993E+01  0.3747160E+12              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6696000E+03  0.5903548E-04  0.2926313E+04 -0.2653943E+02 -0.4548340E+01  0.3747160E+12              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6768000E+03  0.4009568E-04  0.2620177E+04 -0.5419497E+02 -0.3133752E+01  0.3747160E+12              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03  0.2151836E-04  0.2151533E+04 -0.7161765E+02 -0.1705881E+01  0.3747160E+12              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6912000E+03  0.3238700E-05  0.1594411E+04 -0.7869623E+02 -0.2603927E+00  0.3747160E+12              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6984000E+03 -0.1482038E-04  0.1023758E+04 -0.7528368E+02  0.1208324E+01  0.3747160E+12              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7056000E+03 -0.3273784E-04  0.5157226E+03 -0.6119077E+02  0.2706375E+01  0.3747160E+12              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7128000E+03 -0.5058394E-04  0.1479752E+03 -0.3618565E+02  0.4239492E+01  0.3747160E+12              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03 -0.6840957E-04  0.0000000E+00  0.0000000E+00  0.5812077E+01  0.3747160E+12              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.0000000E+00  0.1256134E+00 -0.3400411E+07  0.4000000E+05 -0.1167154E+03  0.1269573E+12              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+01  0.1249191E+00 -0.3115332E+07  0.3913476E+05 -0.1236298E+03  0.1269573E+12              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+02  0.1229528E+00 -0.2836471E+07  0.3822116E+05 -0.1301472E+03  0.3709114E+12              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+02  0.1205901E+00 -0.2564298E+07  0.3726120E+05 -0.1365081E+03  0.3716304E+12              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+02  0.1178696E+00 -0.2299147E+07  0.3625607E+05 -0.1426954E+03  0.3722882E+12              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.1148290E+00 -0.2041346E+07  0.3520707E+05 -0.1486923E+03  0.3728889E+12              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+02  0.1115047E+00 -0.1791211E+07  0.3411564E+05 -0.1544821E+03  0.3734273E+12              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+02  0.1079316E+00 -0.1549046E+07  0.3298333E+05 -0.1600487E+03  0.3738903E+12              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+02  0.1041438E+00 -0.1315146E+07  0.3181180E+05 -0.1653762E+03  0.3742613E+12              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+02  0.1001738E+00 -0.1089792E+07  0.3060283E+05 -0.1704489E+03  0.3745226E+12              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.9605295E-01 -0.8732520E+06  0.2935831E+05 -0.1752512E+03  0.3746647E+12              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7920000E+02  0.9181129E-01 -0.6657784E+06  0.2808024E+05 -0.1797679E+03  0.3747053E+12              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8640000E+02  0.8747751E-01 -0.4676102E+06  0.2677074E+05 -0.1839839E+03  0.3747117E+12              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9360000E+02  0.8307905E-01 -0.2789700E+06  0.2543201E+05 -0.1878843E+03  0.3747146E+12              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1008000E+03  0.7864199E-01 -0.1000639E+06  0.2406639E+05 -0.1914543E+03  0.3747160E+12              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.7419109E-01  0.6891929E+05  0.2267631E+05 -0.1946793E+03  0.3747160E+12              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1152000E+03  0.6974972E-01  0.2278089E+06  0.2126430E+05 -0.1975450E+03  0.3747160E+12              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1224000E+03  0.6533987E-01  0.3764530E+06  0.1983301E+05 -0.2000369E+03  0.3747127E+12              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1296000E+03  0.6098210E-01  0.5147193E+06  0.1838517E+05 -0.2021411E+03  0.3747097E+12              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1368000E+03  0.5669554E-01  0.6424961E+06  0.1692363E+05 -0.2038431E+03  0.3747058E+12              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.5249787E-01  0.7596922E+06  0.1545133E+05 -0.2051290E+03  0.3746892E+12              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1512000E+03  0.4840530E-01  0.8662387E+06  0.1397132E+05 -0.2059846E+03  0.3746661E+12              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1584000E+03  0.4443259E-01  0.9620890E+06  0.1248675E+05 -0.2063955E+03  0.3746290E+12              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1656000E+03  0.4059301E-01  0.1047220E+07  0.1100087E+05 -0.2063474E+03  0.3745552E+12              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1728000E+03  0.3689838E-01  0.1121632E+07  0.9517053E+04 -0.2058253E+03  0.3744999E+12              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.3335900E-01  0.1185350E+07  0.8038751E+04 -0.2048141E+03  0.3744436E+12              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1872000E+03  0.2998373E-01  0.1238427E+07  0.6569549E+04 -0.2032976E+03  0.3743644E+12              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1944000E+03  0.2677995E-01  0.1280939E+07  0.5113146E+04 -0.2012587E+03  0.3743058E+12              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2016000E+03  0.2375357E-01  0.1312991E+07  0.3673371E+04 -0.1986789E+03  0.3742640E+12              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2088000E+03  0.2090906E-01  0.1334716E+07  0.2254193E+04 -0.1955373E+03  0.3742369E+12              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.1824944E-01  0.1346277E+07  0.8597430E+03 -0.1918100E+03  0.3742228E+12              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2232000E+03  0.1577631E-01  0.1347866E+07 -0.5056599E+03 -0.1874686E+03  0.3742209E+12              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2304000E+03  0.1348990E-01  0.1339709E+07 -0.1837469E+04 -0.1824785E+03  0.3742308E+12              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2376000E+03  0.1138907E-01  0.1322065E+07 -0.3130855E+04 -0.1767952E+03  0.3742526E+12              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2448000E+03  0.9471372E-02  0.1295228E+07 -0.4520878E+04 -0.2093225E+03  0.3742870E+12              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03  0.7733064E-02  0.1257512E+07 -0.5910739E+04 -0.1767500E+03  0.3743377E+12              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2592000E+03  0.6168903E-02  0.1210608E+07 -0.7071556E+04 -0.1456990E+03  0.3744052E+12              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2664000E+03  0.4772361E-02  0.1156126E+07 -0.8015040E+04 -0.1163800E+03  0.3744767E+12              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2736000E+03  0.3535866E-02  0.1095587E+07 -0.8754276E+04 -0.8896331E+02  0.3745184E+12              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2808000E+03  0.2451020E-02  0.1030413E+07 -0.9303433E+04 -0.6358021E+02  0.3745688E+12              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03  0.1508782E-02  0.9619214E+06 -0.9677489E+04 -0.4032432E+02  0.3746292E+12              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2952000E+03  0.6996517E-03  0.8913196E+06 -0.9891969E+04 -0.1925340E+02  0.3746614E+12              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3024000E+03  0.1384867E-04  0.8197012E+06 -0.9962693E+04 -0.3921490E+00  0.3746754E+12              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3096000E+03 -0.5585407E-03  0.7480455E+06 -0.9905550E+04  0.1626525E+02  0.3746922E+12              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3168000E+03 -0.1027435E-02  0.6772175E+06 -0.9736286E+04  0.3075244E+02  0.3747050E+12              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03 -0.1402638E-02  0.6079696E+06 -0.9470317E+04  0.4312774E+02  0.3747067E+12              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3312000E+03 -0.1693729E-02  0.5409449E+06 -0.9122562E+04  0.5347099E+02  0.3747088E+12              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3384000E+03 -0.1909981E-02  0.4766809E+06 -0.8707297E+04  0.6188036E+02  0.3747113E+12              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3456000E+03 -0.2060287E-02  0.4156148E+06 -0.8238038E+04  0.6846929E+02  0.3747122E+12              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3528000E+03 -0.2153093E-02  0.3580896E+06 -0.7727441E+04  0.7336326E+02  0.3747130E+12              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.2196360E-02  0.3043601E+06 -0.7187225E+04  0.7669688E+02  0.3747140E+12              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3672000E+03 -0.2197519E-02  0.2546002E+06 -0.6628116E+04  0.7861103E+02  0.3747153E+12              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3744000E+03 -0.2163456E-02  0.2089102E+06 -0.6059816E+04  0.7925021E+02  0.3747160E+12              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3816000E+03 -0.2100492E-02  0.1673243E+06 -0.5490979E+04  0.7876007E+02  0.3747160E+12              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3888000E+03 -0.2014379E-02  0.1298178E+06 -0.4929216E+04  0.7728523E+02  0.3747160E+12              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.1910306E-02  0.9631506E+05 -0.4381107E+04  0.7496728E+02  0.3747160E+12              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4032000E+03 -0.1792908E-02  0.6669663E+05 -0.3852229E+04  0.7194308E+02  0.3747160E+12              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4104000E+03 -0.1666284E-02  0.4080635E+05 -0.3347199E+04  0.6834326E+02  0.3747160E+12              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4176000E+03 -0.1534014E-02  0.1845814E+05 -0.2869715E+04  0.6429104E+02  0.3747160E+12              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4248000E+03 -0.1399191E-02 -0.5576070E+03 -0.2422623E+04  0.5990123E+02  0.3747160E+12              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03 -0.1264444E-02 -0.1646806E+05 -0.2007972E+04  0.5527948E+02  0.3747160E+12              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4392000E+03 -0.1131976E-02 -0.2951249E+05 -0.1627088E+04  0.5052180E+02  0.3747160E+12              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4464000E+03 -0.1003591E-02 -0.3993726E+05 -0.1280638E+04  0.4571423E+02  0.3747160E+12              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4536000E+03 -0.8807309E-03 -0.4799137E+05 -0.9687091E+03  0.4093272E+02  0.3747160E+12              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4608000E+03 -0.7645102E-03 -0.5392253E+05 -0.6908757E+03  0.3624321E+02  0.3747160E+12              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03 -0.6557494E-03 -0.5797372E+05 -0.4462736E+03  0.3170181E+02  0.3747160E+12              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4752000E+03 -0.5550090E-03 -0.6038029E+05 -0.2336686E+03  0.2735514E+02  0.3747160E+12              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4824000E+03 -0.4626218E-03 -0.6136752E+05 -0.5152322E+02  0.2324080E+02  0.3747160E+12              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4896000E+03 -0.3787246E-03 -0.6114867E+05  0.1019400E+03  0.1938789E+02  0.3747160E+12              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4968000E+03 -0.3032869E-03 -0.5992348E+05  0.2286799E+03  0.1581764E+02  0.3747160E+12              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03 -0.2361393E-03 -0.5787707E+05  0.3307822E+03  0.1254410E+02  0.3747160E+12              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5112000E+03 -0.1769988E-03 -0.5517916E+05  0.4104102E+03  0.9574780E+01  0.3747160E+12              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5184000E+03 -0.1254919E-03 -0.5198376E+05  0.4697606E+03  0.6911445E+01  0.3747160E+12              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5256000E+03 -0.8117678E-04 -0.4842898E+05  0.5110247E+03  0.4550811E+01  0.3747160E+12              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5328000E+03 -0.4356154E-04 -0.4463729E+05  0.5363546E+03  0.2485282E+01  0.3747160E+12              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03 -0.1212162E-04 -0.4071584E+05  0.5478348E+03  0.7036603E+00  0.3747160E+12              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5472000E+03  0.1368546E-04 -0.3675706E+05  0.5474586E+03 -0.8081789E+00  0.3747160E+12              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5544000E+03  0.3440740E-04 -0.3283941E+05  0.5371092E+03 -0.2066636E+01  0.3747160E+12              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5616000E+03  0.5058618E-04 -0.2902822E+05  0.5185461E+03 -0.3089785E+01  0.3747160E+12              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5688000E+03  0.6274906E-04 -0.2537660E+05  0.4933944E+03 -0.3896816E+01  0.3747160E+12              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03  0.7140122E-04 -0.2192646E+05  0.4631387E+03 -0.4507530E+01  0.3747160E+12              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5832000E+03  0.7701996E-04 -0.1870954E+05  0.4291208E+03 -0.4941883E+01  0.3747160E+12              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5904000E+03  0.8005034E-04 -0.1574842E+05  0.3925395E+03 -0.5219585E+01  0.3747160E+12              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5976000E+03  0.8090201E-04 -0.1305755E+05  0.3544539E+03 -0.5359753E+01  0.3747160E+12              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6048000E+03  0.7994723E-04 -0.1064427E+05  0.3157886E+03 -0.5380620E+01  0.3747160E+12              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03  0.7751988E-04 -0.8509692E+04  0.2773409E+03 -0.5299290E+01  0.3747160E+12              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6192000E+03  0.7391525E-04 -0.6649654E+04  0.2397899E+03 -0.5131544E+01  0.3747160E+12              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6264000E+03  0.6939068E-04 -0.5055498E+04  0.2037062E+03 -0.4891700E+01  0.3747160E+12              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6336000E+03  0.6416670E-04 -0.3714822E+04  0.1695631E+03 -0.4592504E+01  0.3747160E+12              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6408000E+03  0.5842880E-04 -0.2612145E+04  0.1377478E+03 -0.4245080E+01  0.3747160E+12              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03  0.5232952E-04 -0.1729478E+04  0.1085734E+03 -0.3858905E+01  0.3747160E+12              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6552000E+03  0.4599098E-04 -0.1046822E+04  0.8229082E+02 -0.3441825E+01  0.3747160E+12              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6624000E+03  0.3950762E-04 -0.5425674E+03  0.5909985E+02 -0.3000111E+01  0.3747160E+12              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6696000E+03  0.3294919E-04 -0.1938276E+03  0.3916069E+02 -0.2538543E+01  0.3747160E+12              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6768000E+03  0.2636395E-04  0.2331817E+02  0.2260405E+02 -0.2060524E+01  0.3747160E+12              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03  0.1978194E-04  0.1336459E+03  0.9540554E+01 -0.1568225E+01  0.3747160E+12              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6912000E+03  0.1321841E-04  0.1626740E+03  0.6898824E-01 -0.1062766E+01  0.3747160E+12              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6984000E+03  0.6677393E-05  0.1366050E+03 -0.5716865E+01 -0.5444160E+00  0.3747160E+12              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7056000E+03  0.1552720E-06  0.8231059E+02 -0.7722972E+01 -0.1283604E-01  0.3747160E+12              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7128000E+03 -0.6355462E-05  0.2734909E+02 -0.5851614E+01  0.5326578E+00  0.3747160E+12              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03 -0.1286241E-04  0.0000000E+00  0.0000000E+00  0.1092791E+01  0.3747160E+12              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 3
  0.2000000E+05  0.1125922E+00  0.1476935E+07  0.2000000E+05 -0.7798283E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.5000000E+05  0.1468426E+01  0.5213611E+07  0.5000000E+05 -0.9637057E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.4000000E+05  0.1256134E+00 -0.3400411E+07  0.4000000E+05 -0.5782412E-17                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
