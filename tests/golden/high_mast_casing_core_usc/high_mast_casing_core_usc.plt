    3    1    0                                                                                         Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F
    2                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3a : Number of axial thrusts for conventional analysis
  115            0.6000000E+02  0.4994733E+05                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1, Thrust 1
  0.6131927E+03  0.9811083E+09  0.6250000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.1225281E+04  0.9802244E+09  0.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.1835685E+04  0.9790322E+09  0.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.2444379E+04  0.9777516E+09  0.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.3051358E+04  0.9764344E+09  0.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.3656620E+04  0.9750988E+09  0.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.4260167E+04  0.9737524E+09  0.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.4861997E+04  0.9723994E+09  0.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.5462111E+04  0.9710419E+09  0.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.5462111E+04  0.8739377E+09  0.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.5462111E+04  0.7944888E+09  0.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.5462111E+04  0.7282814E+09  0.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.5462111E+04  0.6722598E+09  0.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.5462111E+04  0.6242412E+09  0.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.5622557E+04  0.5997394E+09  0.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.5975729E+04  0.5975729E+09  0.1000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.6328592E+04  0.5956322E+09  0.1062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.6681163E+04  0.5938812E+09  0.1125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.7033463E+04  0.5922916E+09  0.1187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.7385492E+04  0.5908393E+09  0.1250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.7737249E+04  0.5895047E+09  0.1312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.8088733E+04  0.5882715E+09  0.1375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.8439943E+04  0.5871265E+09  0.1437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.8790880E+04  0.5860587E+09  0.1500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.9141542E+04  0.5850587E+09  0.1562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.9491927E+04  0.5841186E+09  0.1625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.9842017E+04  0.5832306E+09  0.1687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.1019183E+05  0.5823904E+09  0.1750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.1054137E+05  0.5815928E+09  0.1812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.1089063E+05  0.5808336E+09  0.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.1123961E+05  0.5801090E+09  0.1937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.1158832E+05  0.5794158E+09  0.2000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.1193674E+05  0.5787510E+09  0.2062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.1228488E+05  0.5781121E+09  0.2125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.1263275E+05  0.5774970E+09  0.2187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.1298033E+05  0.5769034E+09  0.2250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.1332763E+05  0.5763298E+09  0.2312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.1367464E+05  0.5757744E+09  0.2375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.1402137E+05  0.5752358E+09  0.2437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.1471398E+05  0.5742042E+09  0.2562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.1540545E+05  0.5732259E+09  0.2687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.1609576E+05  0.5722937E+09  0.2812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.1678492E+05  0.5714014E+09  0.2937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.1747291E+05  0.5705440E+09  0.3062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.1815974E+05  0.5697172E+09  0.3187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.1884539E+05  0.5689174E+09  0.3312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.1952986E+05  0.5681413E+09  0.3437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.2021314E+05  0.5673863E+09  0.3562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.2089522E+05  0.5666501E+09  0.3687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.2157611E+05  0.5659307E+09  0.3812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.2225579E+05  0.5652263E+09  0.3937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.2293425E+05  0.5645354E+09  0.4062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.2361149E+05  0.5638566E+09  0.4187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.2428751E+05  0.5631886E+09  0.4312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.2496229E+05  0.5625305E+09  0.4437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.2563583E+05  0.5618812E+09  0.4562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.2630812E+05  0.5612398E+09  0.4687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.2697915E+05  0.5606057E+09  0.4812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.2764892E+05  0.5599782E+09  0.4937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.2826313E+05  0.5582841E+09  0.5062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.2882791E+05  0.5557188E+09  0.5187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.2936131E+05  0.5526834E+09  0.5312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.2986975E+05  0.5493288E+09  0.5437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.3035975E+05  0.5457932E+09  0.5562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.3083368E+05  0.5421306E+09  0.5687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.3129176E+05  0.5383528E+09  0.5812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.3173760E+05  0.5345280E+09  0.5937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.3217250E+05  0.5306803E+09  0.6062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.3259749E+05  0.5268281E+09  0.6187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.3301350E+05  0.5229861E+09  0.6312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.3342135E+05  0.5191665E+09  0.6437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.3382176E+05  0.5153792E+09  0.6562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.3421540E+05  0.5116322E+09  0.6687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.3460287E+05  0.5079321E+09  0.6812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.3498472E+05  0.5042842E+09  0.6937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.3536059E+05  0.5006809E+09  0.7062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.3573133E+05  0.4971315E+09  0.7187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.3609771E+05  0.4936439E+09  0.7312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.3646014E+05  0.4902204E+09  0.7437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.3785077E+05  0.4768601E+09  0.7937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.3909053E+05  0.4632952E+09  0.8437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.4023386E+05  0.4501691E+09  0.8937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.4129340E+05  0.4375460E+09  0.9437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.4222737E+05  0.4249295E+09  0.9937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.4308645E+05  0.4128043E+09  0.1043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.4379992E+05  0.4004564E+09  0.1093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.4446038E+05  0.3887246E+09  0.1143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.4509285E+05  0.3777411E+09  0.1193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.4570047E+05  0.3674409E+09  0.1243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.4628400E+05  0.3577507E+09  0.1293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.4682528E+05  0.3484672E+09  0.1343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.4729982E+05  0.3393709E+09  0.1393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.4772338E+05  0.3305516E+09  0.1443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.4808789E+05  0.3219273E+09  0.1493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.4838631E+05  0.3134336E+09  0.1543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.4864268E+05  0.3052090E+09  0.1593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.4887456E+05  0.2973357E+09  0.1643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.4909014E+05  0.2898311E+09  0.1693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.4928940E+05  0.2826632E+09  0.1743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.4946947E+05  0.2757880E+09  0.1793750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.4963151E+05  0.2691878E+09  0.1843750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.4977882E+05  0.2628585E+09  0.1893750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.4991261E+05  0.2567851E+09  0.1943750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.5003552E+05  0.2509618E+09  0.1993750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.5015225E+05  0.2453933E+09  0.2043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.5026022E+05  0.2400488E+09  0.2093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.5036360E+05  0.2349322E+09  0.2143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.5045636E+05  0.2300005E+09  0.2193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.5054517E+05  0.2252710E+09  0.2243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.5062161E+05  0.2206937E+09  0.2293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.5068975E+05  0.2162763E+09  0.2343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.5075178E+05  0.2120179E+09  0.2393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.5080017E+05  0.2078779E+09  0.2443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.5084678E+05  0.2038969E+09  0.2493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.5088396E+05  0.2000352E+09  0.2543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  115            0.6000000E+02  0.4993849E+05                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 2, Thrust 1
  0.6064998E+03  0.9703998E+09  0.6250000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=1
  0.1212002E+04  0.9696016E+09  0.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=2
  0.1815840E+04  0.9684479E+09  0.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=3
  0.2417977E+04  0.9671910E+09  0.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=4
  0.3018411E+04  0.9658916E+09  0.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=5
  0.3617140E+04  0.9645707E+09  0.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=6
  0.4214164E+04  0.9632375E+09  0.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=7
  0.4809483E+04  0.9618965E+09  0.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=8
  0.5403096E+04  0.9605504E+09  0.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=9
  0.5403096E+04  0.8644954E+09  0.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=10
  0.5403096E+04  0.7859049E+09  0.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=11
  0.5403096E+04  0.7204128E+09  0.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=12
  0.5403096E+04  0.6649964E+09  0.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=13
  0.5403096E+04  0.6174967E+09  0.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=14
  0.5619860E+04  0.5994517E+09  0.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=15
  0.5972874E+04  0.5972874E+09  0.1000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=16
  0.6325617E+04  0.5953522E+09  0.1062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=17
  0.6678056E+04  0.5936049E+09  0.1125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=18
  0.7030215E+04  0.5920181E+09  0.1187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=19
  0.7382103E+04  0.5905682E+09  0.1250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=20
  0.7733716E+04  0.5892355E+09  0.1312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=21
  0.8085056E+04  0.5880041E+09  0.1375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=22
  0.8436121E+04  0.5868606E+09  0.1437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=23
  0.8786910E+04  0.5857940E+09  0.1500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=24
  0.9137423E+04  0.5847951E+09  0.1562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=25
  0.9487659E+04  0.5838559E+09  0.1625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=26
  0.9837617E+04  0.5829699E+09  0.1687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=27
  0.1018729E+05  0.5821310E+09  0.1750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=28
  0.1053668E+05  0.5813342E+09  0.1812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=29
  0.1088579E+05  0.5805755E+09  0.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=30
  0.1123462E+05  0.5798514E+09  0.1937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=31
  0.1158317E+05  0.5791585E+09  0.2000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=32
  0.1193144E+05  0.5784939E+09  0.2062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=33
  0.1227942E+05  0.5778552E+09  0.2125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=34
  0.1262712E+05  0.5772400E+09  0.2187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=35
  0.1297454E+05  0.5766463E+09  0.2250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=36
  0.1332168E+05  0.5760725E+09  0.2312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=37
  0.1366852E+05  0.5755168E+09  0.2375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=38
  0.1401509E+05  0.5749779E+09  0.2437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=39
  0.1470735E+05  0.5739454E+09  0.2562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=40
  0.1539846E+05  0.5729660E+09  0.2687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=41
  0.1608841E+05  0.5720324E+09  0.2812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=42
  0.1677720E+05  0.5711386E+09  0.2937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=43
  0.1746481E+05  0.5702794E+09  0.3062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=44
  0.1815124E+05  0.5694507E+09  0.3187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=45
  0.1883649E+05  0.5686487E+09  0.3312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=46
  0.1952054E+05  0.5678704E+09  0.3437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=47
  0.2020340E+05  0.5671130E+09  0.3562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=48
  0.2088505E+05  0.5663743E+09  0.3687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=49
  0.2156549E+05  0.5656523E+09  0.3812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=50
  0.2224471E+05  0.5649451E+09  0.3937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=51
  0.2292271E+05  0.5642513E+09  0.4062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=52
  0.2359947E+05  0.5635694E+09  0.4187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=53
  0.2427499E+05  0.5628984E+09  0.4312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=54
  0.2494927E+05  0.5622370E+09  0.4437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=55
  0.2562229E+05  0.5615844E+09  0.4562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=56
  0.2629405E+05  0.5609396E+09  0.4687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=57
  0.2696453E+05  0.5603020E+09  0.4812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=58
  0.2763375E+05  0.5596708E+09  0.4937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=59
  0.2825282E+05  0.5580803E+09  0.5062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=60
  0.2881883E+05  0.5555437E+09  0.5187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=61
  0.2935434E+05  0.5525523E+09  0.5312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=62
  0.2986353E+05  0.5492144E+09  0.5437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=63
  0.3035419E+05  0.5456933E+09  0.5562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=64
  0.3082872E+05  0.5420435E+09  0.5687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=65
  0.3128816E+05  0.5382909E+09  0.5812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=66
  0.3173460E+05  0.5344774E+09  0.5937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=67
  0.3216997E+05  0.5306386E+09  0.6062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=68
  0.3259540E+05  0.5267943E+09  0.6187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=69
  0.3301182E+05  0.5229595E+09  0.6312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=70
  0.3342005E+05  0.5191463E+09  0.6437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=71
  0.3382081E+05  0.5153647E+09  0.6562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=72
  0.3421478E+05  0.5116229E+09  0.6687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=73
  0.3460255E+05  0.5079273E+09  0.6812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=74
  0.3498451E+05  0.5042813E+09  0.6937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=75
  0.3536032E+05  0.5006771E+09  0.7062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=76
  0.3573130E+05  0.4971312E+09  0.7187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=77
  0.3609791E+05  0.4936466E+09  0.7312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=78
  0.3646054E+05  0.4902258E+09  0.7437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=79
  0.3784938E+05  0.4768426E+09  0.7937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=80
  0.3908713E+05  0.4632548E+09  0.8437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=81
  0.4022889E+05  0.4501134E+09  0.8937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=82
  0.4128848E+05  0.4374938E+09  0.9437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=83
  0.4222206E+05  0.4248761E+09  0.9937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=84
  0.4308214E+05  0.4127630E+09  0.1043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=85
  0.4379658E+05  0.4004259E+09  0.1093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=86
  0.4445636E+05  0.3886895E+09  0.1143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=87
  0.4508796E+05  0.3777002E+09  0.1193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=88
  0.4569463E+05  0.3673940E+09  0.1243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=89
  0.4627713E+05  0.3576976E+09  0.1293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=90
  0.4681965E+05  0.3484253E+09  0.1343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=91
  0.4729489E+05  0.3393355E+09  0.1393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=92
  0.4771958E+05  0.3305252E+09  0.1443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=93
  0.4808633E+05  0.3219169E+09  0.1493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=94
  0.4838644E+05  0.3134345E+09  0.1543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=95
  0.4864296E+05  0.3052108E+09  0.1593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=96
  0.4887510E+05  0.2973390E+09  0.1643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=97
  0.4909115E+05  0.2898370E+09  0.1693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=98
  0.4928968E+05  0.2826648E+09  0.1743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=99
  0.4946939E+05  0.2757876E+09  0.1793750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=100
  0.4963063E+05  0.2691831E+09  0.1843750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=101
  0.4977774E+05  0.2628528E+09  0.1893750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=102
  0.4991108E+05  0.2567772E+09  0.1943750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=103
  0.5003426E+05  0.2509555E+09  0.1993750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=104
  0.5015084E+05  0.2453864E+09  0.2043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=105
  0.5025889E+05  0.2400425E+09  0.2093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=106
  0.5036227E+05  0.2349260E+09  0.2143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=107
  0.5045420E+05  0.2299907E+09  0.2193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=108
  0.5054298E+05  0.2252612E+09  0.2243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=109
  0.5061822E+05  0.2206789E+09  0.2293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=110
  0.5068575E+05  0.2162592E+09  0.2343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=111
  0.5074669E+05  0.2119966E+09  0.2393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=112
  0.5079476E+05  0.2078558E+09  0.2443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=113
  0.5084099E+05  0.2038737E+09  0.2493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=114
  0.5087758E+05  0.2000102E+09  0.2543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=115
    2                                                                                                   Line 6 : number of output p-y curves
  0.7200000E+02   17                                                                                    Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for stiff clay w/o water with k
  0.4645926E-03  0.1505280E+02                                                                          Line 8(2): y(in), p(lb/in), for stiff clay w/o water with k
  0.7433481E-02  0.2408448E+03                                                                          Line 8(3): y(in), p(lb/in), for stiff clay w/o water with k
  0.3763200E-01  0.5482500E+03                                                                          Line 8(4): y(in), p(lb/in), for stiff clay w/o water with k
  0.1189357E+00  0.7310000E+03                                                                          Line 8(5): y(in), p(lb/in), for stiff clay w/o water with k
  0.2903704E+00  0.9137500E+03                                                                          Line 8(6): y(in), p(lb/in), for stiff clay w/o water with k
  0.6021120E+00  0.1096500E+04                                                                          Line 8(7): y(in), p(lb/in), for stiff clay w/o water with k
  0.1115487E+01  0.1279250E+04                                                                          Line 8(8): y(in), p(lb/in), for stiff clay w/o water with k
  0.1902971E+01  0.1462000E+04                                                                          Line 8(9): y(in), p(lb/in), for stiff clay w/o water with k
  0.3048192E+01  0.1644750E+04                                                                          Line 8(10): y(in), p(lb/in), for stiff clay w/o water with k
  0.4645926E+01  0.1827500E+04                                                                          Line 8(11): y(in), p(lb/in), for stiff clay w/o water with k
  0.6802100E+01  0.2010250E+04                                                                          Line 8(12): y(in), p(lb/in), for stiff clay w/o water with k
  0.9633792E+01  0.2193000E+04                                                                          Line 8(13): y(in), p(lb/in), for stiff clay w/o water with k
  0.1326923E+02  0.2375750E+04                                                                          Line 8(14): y(in), p(lb/in), for stiff clay w/o water with k
  0.1784779E+02  0.2558500E+04                                                                          Line 8(15): y(in), p(lb/in), for stiff clay w/o water with k
  0.2352000E+02  0.2741250E+04                                                                          Line 8(16): y(in), p(lb/in), for stiff clay w/o water with k
  0.2940000E+02  0.2741250E+04                                                                          Line 8(17): y(in), p(lb/in), for stiff clay w/o water with k
  0.2400000E+03   17                                                                                    Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for sand
  0.3044159E+00  0.4383588E+04                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.3403781E+00  0.4624950E+04                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.3763403E+00  0.4853379E+04                                                                          Line 8(4): y(in), p(lb/in), for sand
  0.4123024E+00  0.5070714E+04                                                                          Line 8(5): y(in), p(lb/in), for sand
  0.4482646E+00  0.5278397E+04                                                                          Line 8(6): y(in), p(lb/in), for sand
  0.4842268E+00  0.5477582E+04                                                                          Line 8(7): y(in), p(lb/in), for sand
  0.5201890E+00  0.5669214E+04                                                                          Line 8(8): y(in), p(lb/in), for sand
  0.5561512E+00  0.5854072E+04                                                                          Line 8(9): y(in), p(lb/in), for sand
  0.5921134E+00  0.6032813E+04                                                                          Line 8(10): y(in), p(lb/in), for sand
  0.6280756E+00  0.6205992E+04                                                                          Line 8(11): y(in), p(lb/in), for sand
  0.6640378E+00  0.6374088E+04                                                                          Line 8(12): y(in), p(lb/in), for sand
  0.7000000E+00  0.6537513E+04                                                                          Line 8(13): y(in), p(lb/in), for sand
  0.1137500E+01  0.8498766E+04                                                                          Line 8(14): y(in), p(lb/in), for sand
  0.1575000E+01  0.1046002E+05                                                                          Line 8(15): y(in), p(lb/in), for sand
  0.1890000E+01  0.1046002E+05                                                                          Line 8(16): y(in), p(lb/in), for sand
  0.2205000E+01  0.1046002E+05                                                                          Line 8(17): y(in), p(lb/in), for sand
    2  106    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.3782099E+00  0.1440000E+08  0.2000000E+05  0.0000000E+00  0.5746591E+12              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4000000E+01  0.3609043E+00  0.1448104E+08  0.1883709E+05 -0.5814570E+03  0.5746591E+12              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8000000E+01  0.3440020E+00  0.1455275E+08  0.1638468E+05 -0.6447461E+03  0.5744352E+12              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.3275049E+00  0.1461412E+08  0.1378533E+05 -0.6549294E+03  0.5743466E+12              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1600000E+02  0.3114150E+00  0.1466499E+08  0.1114608E+05 -0.6646940E+03  0.5742738E+12              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2000000E+02  0.2957337E+00  0.1470519E+08  0.8468647E+04 -0.6740234E+03  0.5742166E+12              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.2804621E+00  0.1473459E+08  0.5754800E+04 -0.6829003E+03  0.5741736E+12              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2800000E+02  0.2656011E+00  0.1475304E+08  0.3006386E+04 -0.6913066E+03  0.5741464E+12              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3200000E+02  0.2511512E+00  0.1476040E+08  0.2253267E+03 -0.6992231E+03  0.5741355E+12              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.2371127E+00  0.1475655E+08 -0.2586379E+04 -0.7066296E+03  0.5741412E+12              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4000000E+02  0.2234854E+00  0.1474137E+08 -0.5426648E+04 -0.7135048E+03  0.5741636E+12              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4400000E+02  0.2102689E+00  0.1471475E+08 -0.8293309E+04 -0.7198259E+03  0.5742030E+12              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.1974625E+00  0.1467659E+08 -0.1118410E+05 -0.7255683E+03  0.5742573E+12              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5200000E+02  0.1850649E+00  0.1462679E+08 -0.1409665E+05 -0.7307059E+03  0.5743285E+12              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5600000E+02  0.1730748E+00  0.1456528E+08 -0.1702848E+05 -0.7352102E+03  0.5744171E+12              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.1614905E+00  0.1449198E+08 -0.1997700E+05 -0.7390504E+03  0.5745237E+12              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6400000E+02  0.1503097E+00  0.1440683E+08 -0.2293948E+05 -0.7421926E+03  0.5746490E+12              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6800000E+02  0.1395300E+00  0.1430978E+08 -0.2591307E+05 -0.7445998E+03  0.5747936E+12              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.1291487E+00  0.1420079E+08 -0.2889473E+05 -0.7462306E+03  0.5749585E+12              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7600000E+02  0.1191626E+00  0.1407984E+08 -0.3188127E+05 -0.7470387E+03  0.5751447E+12              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8000000E+02  0.1095681E+00  0.1394692E+08 -0.3486929E+05 -0.7469720E+03  0.5753491E+12              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.1003616E+00  0.1380202E+08 -0.3785518E+05 -0.7459710E+03  0.5755733E+12              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8800000E+02  0.9153863E-01  0.1364516E+08 -0.4083505E+05 -0.7439673E+03  0.5758204E+12              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9200000E+02  0.8309486E-01  0.1347637E+08 -0.4380475E+05 -0.7408812E+03  0.5760881E+12              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.7502538E-01  0.1329571E+08 -0.4675975E+05 -0.7366186E+03  0.5763812E+12              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1000000E+03  0.6732498E-01  0.1310324E+08 -0.4969512E+05 -0.7310667E+03  0.5766968E+12              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1040000E+03  0.5998811E-01  0.1289905E+08 -0.5260543E+05 -0.7240887E+03  0.5770393E+12              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.5300891E-01  0.1268326E+08 -0.5548464E+05 -0.7155147E+03  0.5774086E+12              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1120000E+03  0.4638116E-01  0.1245599E+08 -0.5832593E+05 -0.7051298E+03  0.5778051E+12              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1160000E+03  0.4009833E-01  0.1221742E+08 -0.6112150E+05 -0.6926552E+03  0.5782330E+12              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.3415356E-01  0.1196775E+08 -0.6386224E+05 -0.6777177E+03  0.5786926E+12              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1240000E+03  0.2853969E-01  0.1170722E+08 -0.6653728E+05 -0.6597994E+03  0.5791843E+12              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1280000E+03  0.2324922E-01  0.1143611E+08 -0.6913317E+05 -0.6381460E+03  0.5797130E+12              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.1827439E-01  0.1115477E+08 -0.7163264E+05 -0.6115882E+03  0.5802809E+12              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1360000E+03  0.1360713E-01  0.1086363E+08 -0.7401210E+05 -0.5781454E+03  0.5808905E+12              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1400000E+03  0.9239098E-02  0.1056321E+08 -0.7623635E+05 -0.5339802E+03  0.5815439E+12              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.5161689E-02  0.1025424E+08 -0.7739351E+05 -0.4459700E+02  0.5822439E+12              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1480000E+03  0.1366066E-02  0.9944538E+07 -0.7750696E+05 -0.1213067E+02  0.5829781E+12              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1520000E+03 -0.2156626E-02  0.9634625E+07 -0.7749189E+05  0.1966843E+02  0.5837487E+12              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03 -0.5415242E-02  0.9325010E+07 -0.7735118E+05  0.5068667E+02  0.5845574E+12              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1600000E+03 -0.8418623E-02  0.9016191E+07 -0.7708817E+05  0.8081878E+02  0.5854070E+12              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1640000E+03 -0.1117558E-01  0.8708651E+07 -0.7670659E+05  0.1099677E+03  0.5863010E+12              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03 -0.1369488E-01  0.8402855E+07 -0.7621057E+05  0.1380444E+03  0.5872429E+12              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1720000E+03 -0.1598523E-01  0.8099255E+07 -0.7560455E+05  0.1649676E+03  0.5882359E+12              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1760000E+03 -0.1805529E-01  0.7798280E+07 -0.7489328E+05  0.1906638E+03  0.5892824E+12              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03 -0.1991360E-01  0.7500344E+07 -0.7408182E+05  0.2150669E+03  0.5903894E+12              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1840000E+03 -0.2156866E-01  0.7205837E+07 -0.7317545E+05  0.2381180E+03  0.5912762E+12              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1880000E+03 -0.2302872E-01  0.6915127E+07 -0.7217969E+05  0.2597640E+03  0.5925183E+12              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03 -0.2430205E-01  0.6628563E+07 -0.7110024E+05  0.2799596E+03  0.5938388E+12              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1960000E+03 -0.2539679E-01  0.6346467E+07 -0.6994299E+05  0.2986662E+03  0.5952435E+12              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2000000E+03 -0.2632093E-01  0.6069140E+07 -0.6871395E+05  0.3158512E+03  0.5967361E+12              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03 -0.2708234E-01  0.5796857E+07 -0.6741928E+05  0.3314879E+03  0.5983321E+12              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2080000E+03 -0.2768875E-01  0.5529868E+07 -0.6606519E+05  0.3455556E+03  0.6067807E+12              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2120000E+03 -0.2814933E-01  0.5268399E+07 -0.6465796E+05  0.3580595E+03  0.9608291E+12              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03 -0.2852219E-01  0.5012654E+07 -0.6320255E+05  0.3696475E+03  0.9613996E+12              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2200000E+03 -0.2881162E-01  0.4762819E+07 -0.6170262E+05  0.3803134E+03  0.9619896E+12              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2240000E+03 -0.2902184E-01  0.4519063E+07 -0.6016189E+05  0.3900535E+03  0.9625063E+12              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03 -0.2915693E-01  0.4281544E+07 -0.5858405E+05  0.3988668E+03  0.9630670E+12              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2320000E+03 -0.2922089E-01  0.4050403E+07 -0.5697281E+05  0.4067548E+03  0.9635639E+12              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2360000E+03 -0.2921760E-01  0.3825766E+07 -0.5533185E+05  0.4137212E+03  0.9640573E+12              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03 -0.2915081E-01  0.3607744E+07 -0.5366487E+05  0.4197717E+03  0.9645882E+12              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2440000E+03 -0.2902418E-01  0.3396435E+07 -0.5197550E+05  0.4249140E+03  0.9650032E+12              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2480000E+03 -0.2884123E-01  0.3191921E+07 -0.5026735E+05  0.4291575E+03  0.9654576E+12              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.2860539E-01  0.2994271E+07 -0.4854401E+05  0.4325135E+03  0.9659338E+12              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2560000E+03 -0.2831995E-01  0.2803538E+07 -0.4680900E+05  0.4349944E+03  0.9662924E+12              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2600000E+03 -0.2798808E-01  0.2619762E+07 -0.4506578E+05  0.4366141E+03  0.9666876E+12              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03 -0.2761286E-01  0.2442969E+07 -0.4331778E+05  0.4373877E+03  0.9671242E+12              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2680000E+03 -0.2719722E-01  0.2273172E+07 -0.4156834E+05  0.4373313E+03  0.9674323E+12              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2720000E+03 -0.2674399E-01  0.2110371E+07 -0.3982075E+05  0.4364619E+03  0.9677432E+12              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03 -0.2625586E-01  0.1954550E+07 -0.3807823E+05  0.4347970E+03  0.9680895E+12              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2800000E+03 -0.2573543E-01  0.1805684E+07 -0.3634393E+05  0.4323552E+03  0.9684610E+12              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2840000E+03 -0.2518517E-01  0.1663734E+07 -0.3462091E+05  0.4291553E+03  0.9686595E+12              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.2460743E-01  0.1528649E+07 -0.3291216E+05  0.4252163E+03  0.9688827E+12              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2920000E+03 -0.2400444E-01  0.1400366E+07 -0.3122062E+05  0.4205578E+03  0.9691347E+12              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2960000E+03 -0.2337833E-01  0.1278811E+07 -0.2954910E+05  0.4151992E+03  0.9694202E+12              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03 -0.2273112E-01  0.1163897E+07 -0.2790038E+05  0.4091602E+03  0.9696346E+12              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3040000E+03 -0.2206470E-01  0.1055529E+07 -0.2627714E+05  0.4024602E+03  0.9697200E+12              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3080000E+03 -0.2138087E-01  0.9535987E+06 -0.2468199E+05  0.3951185E+03  0.9698181E+12              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03 -0.2068130E-01  0.8579898E+06 -0.2311744E+05  0.3871540E+03  0.9699313E+12              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3160000E+03 -0.1996758E-01  0.7685744E+06 -0.2158596E+05  0.3785854E+03  0.9700627E+12              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3200000E+03 -0.1924119E-01  0.6852157E+06 -0.2008993E+05  0.3694308E+03  0.9702162E+12              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03 -0.1850349E-01  0.6077671E+06 -0.1863165E+05  0.3597079E+03  0.9703965E+12              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3280000E+03 -0.1775577E-01  0.5360733E+06 -0.1721337E+05  0.3494336E+03  0.9703998E+12              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3320000E+03 -0.1699922E-01  0.4699699E+06 -0.1583725E+05  0.3386244E+03  0.9703998E+12              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03 -0.1623491E-01  0.4092840E+06 -0.1450541E+05  0.3272958E+03  0.9703998E+12              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3400000E+03 -0.1546386E-01  0.3538345E+06 -0.1321990E+05  0.3154627E+03  0.9703998E+12              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3440000E+03 -0.1468697E-01  0.3034320E+06 -0.1198269E+05  0.3031391E+03  0.9703998E+12              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03 -0.1390508E-01  0.2578794E+06 -0.1079574E+05  0.2903381E+03  0.9703998E+12              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3520000E+03 -0.1311894E-01  0.2169720E+06 -0.9660917E+04  0.2770720E+03  0.9703998E+12              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3560000E+03 -0.1232922E-01  0.1804975E+06 -0.8580069E+04  0.2633521E+03  0.9703998E+12              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.1153652E-01  0.1482365E+06 -0.7554987E+04  0.2491889E+03  0.9703998E+12              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3640000E+03 -0.1074138E-01  0.1199624E+06 -0.6587425E+04  0.2345918E+03  0.9703998E+12              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3680000E+03 -0.9944267E-02  0.9544159E+05 -0.5679103E+04  0.2195694E+03  0.9703998E+12              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03 -0.9145575E-02  0.7443381E+05 -0.4831706E+04  0.2041292E+03  0.9703998E+12              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3760000E+03 -0.8345657E-02  0.5669203E+05 -0.4046891E+04  0.1882780E+03  0.9703998E+12              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3800000E+03 -0.7544803E-02  0.4196264E+05 -0.3326292E+04  0.1720215E+03  0.9703998E+12              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03 -0.6743258E-02  0.2998555E+05 -0.2671520E+04  0.1553647E+03  0.9703998E+12              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3880000E+03 -0.5941218E-02  0.2049426E+05 -0.2084167E+04  0.1383116E+03  0.9703998E+12              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3920000E+03 -0.5138840E-02  0.1321594E+05 -0.1565813E+04  0.1208655E+03  0.9703998E+12              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.4336245E-02  0.7871460E+04 -0.1118024E+04  0.1030292E+03  0.9703998E+12              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4000000E+03 -0.3533520E-02  0.4175436E+04 -0.7423563E+03  0.8480447E+02  0.9703998E+12              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4040000E+03 -0.2730725E-02  0.1836278E+04 -0.4403618E+03  0.6619278E+02  0.9703998E+12              Line 10(102) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03 -0.1927901E-02  0.5562039E+03 -0.2135862E+03  0.4719502E+02  0.9703998E+12              Line 10(103) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4120000E+03 -0.1125067E-02  0.3124917E+02 -0.6357286E+02  0.2781167E+02  0.9703998E+12              Line 10(104) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4160000E+03 -0.3222332E-03 -0.4871898E+02  0.8136360E+01  0.8042942E+01  0.9703998E+12              Line 10(105) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03  0.4806001E-03  0.0000000E+00  0.0000000E+00 -0.1211112E+02  0.9703998E+12              Line 10(106) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.1522930E+00  0.7326827E+07  0.2000000E+05  0.0000000E+00  0.5910718E+12              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4000000E+01  0.1443922E+00  0.7407301E+07  0.1953474E+05 -0.2326319E+03  0.5910718E+12              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8000000E+01  0.1366919E+00  0.7484041E+07  0.1818249E+05 -0.4434892E+03  0.5904527E+12              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.1291943E+00  0.7553673E+07  0.1625746E+05 -0.5190264E+03  0.5901855E+12              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1600000E+02  0.1219016E+00  0.7614988E+07  0.1416792E+05 -0.5257476E+03  0.5899545E+12              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2000000E+02  0.1148154E+00  0.7667879E+07  0.1205236E+05 -0.5320316E+03  0.5897583E+12              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.1079372E+00  0.7712245E+07  0.9912575E+04 -0.5378592E+03  0.5895959E+12              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2800000E+02  0.1012683E+00  0.7747993E+07  0.7750436E+04 -0.5432104E+03  0.5894658E+12              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3200000E+02  0.9480971E-01  0.7775036E+07  0.5567888E+04 -0.5480637E+03  0.5893670E+12              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.8856219E-01  0.7793298E+07  0.3366968E+04 -0.5523960E+03  0.5893007E+12              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4000000E+02  0.8252627E-01  0.7802709E+07  0.1149811E+04 -0.5561825E+03  0.5892667E+12              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4400000E+02  0.7670221E-01  0.7803208E+07 -0.1081347E+04 -0.5593963E+03  0.5892649E+12              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.7109002E-01  0.7794744E+07 -0.3324156E+04 -0.5620081E+03  0.5892955E+12              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5200000E+02  0.6568947E-01  0.7777276E+07 -0.5576143E+04 -0.5639856E+03  0.5893588E+12              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5600000E+02  0.6050006E-01  0.7750770E+07 -0.7834700E+04 -0.5652930E+03  0.5894555E+12              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.5552104E-01  0.7715208E+07 -0.1009707E+05 -0.5658906E+03  0.5895850E+12              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6400000E+02  0.5075138E-01  0.7670579E+07 -0.1236031E+05 -0.5657332E+03  0.5897482E+12              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6800000E+02  0.4618983E-01  0.7616885E+07 -0.1462132E+05 -0.5647697E+03  0.5899473E+12              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.4183486E-01  0.7554143E+07 -0.1687674E+05 -0.5629409E+03  0.5901836E+12              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7600000E+02  0.3768469E-01  0.7482382E+07 -0.1912298E+05 -0.5601777E+03  0.5904590E+12              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8000000E+02  0.3373727E-01  0.7401645E+07 -0.2135613E+05 -0.5563984E+03  0.5907756E+12              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.2999030E-01  0.7311994E+07 -0.2357194E+05 -0.5515045E+03  0.5911309E+12              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8800000E+02  0.2644125E-01  0.7213508E+07 -0.2576570E+05 -0.5453753E+03  0.5915307E+12              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9200000E+02  0.2308732E-01  0.7106283E+07 -0.2793217E+05 -0.5378595E+03  0.5919792E+12              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.1992545E-01  0.6990441E+07 -0.3006541E+05 -0.5287630E+03  0.5924771E+12              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1000000E+03  0.1695236E-01  0.6866128E+07 -0.3215860E+05 -0.5178294E+03  0.5930257E+12              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1040000E+03  0.1416452E-01  0.6733518E+07 -0.3420367E+05 -0.5047073E+03  0.5936343E+12              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.1155817E-01  0.6592822E+07 -0.3619087E+05 -0.4888934E+03  0.5943019E+12              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1120000E+03  0.9129308E-02  0.6444293E+07 -0.3810791E+05 -0.4696239E+03  0.5950358E+12              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1160000E+03  0.6873731E-02  0.6288240E+07 -0.3981350E+05 -0.3831723E+03  0.5958431E+12              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.4787009E-02  0.6126046E+07 -0.4113514E+05 -0.2776465E+03  0.5967179E+12              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1240000E+03  0.2864548E-02  0.5959399E+07 -0.4203577E+05 -0.1726686E+03  0.5976678E+12              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1280000E+03  0.1101624E-02  0.5789981E+07 -0.4251898E+05 -0.6893718E+02  0.5986782E+12              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03 -0.5065597E-03  0.5619450E+07 -0.4259110E+05  0.3287572E+02  0.6035521E+12              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1360000E+03 -0.1965773E-02  0.5449436E+07 -0.4226097E+05  0.1321873E+03  0.7484760E+12              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1400000E+03 -0.3308495E-02  0.5281530E+07 -0.4153598E+05  0.2303080E+03  0.9713514E+12              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03 -0.4564221E-02  0.5117304E+07 -0.4099650E+05  0.3943487E+02  0.9717826E+12              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1480000E+03 -0.5735692E-02  0.4953704E+07 -0.4081576E+05  0.5093294E+02  0.9721706E+12              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1520000E+03 -0.6825635E-02  0.4790914E+07 -0.4058940E+05  0.6224979E+02  0.9725415E+12              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03 -0.7836759E-02  0.4629115E+07 -0.4031819E+05  0.7335206E+02  0.9728809E+12              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1600000E+03 -0.8771753E-02  0.4468485E+07 -0.4000307E+05  0.8420883E+02  0.9732426E+12              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1640000E+03 -0.9633285E-02  0.4309198E+07 -0.3964507E+05  0.9479152E+02  0.9736281E+12              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03 -0.1042400E-01  0.4151423E+07 -0.3924534E+05  0.1050739E+03  0.9739660E+12              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1720000E+03 -0.1114652E-01  0.3995326E+07 -0.3880513E+05  0.1150321E+03  0.9742928E+12              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1760000E+03 -0.1180343E-01  0.3841065E+07 -0.3832577E+05  0.1246442E+03  0.9746422E+12              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03 -0.1239728E-01  0.3688795E+07 -0.3780871E+05  0.1338906E+03  0.9750159E+12              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1840000E+03 -0.1293060E-01  0.3538663E+07 -0.3725542E+05  0.1427538E+03  0.9647183E+12              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1880000E+03 -0.1340523E-01  0.3390812E+07 -0.3666749E+05  0.1512110E+03  0.9650149E+12              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03 -0.1382364E-01  0.3245377E+07 -0.3604657E+05  0.1592483E+03  0.9653332E+12              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1960000E+03 -0.1418826E-01  0.3102486E+07 -0.3539436E+05  0.1668539E+03  0.9656753E+12              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2000000E+03 -0.1450147E-01  0.2962263E+07 -0.3471262E+05  0.1740176E+03  0.9659908E+12              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03 -0.1476562E-01  0.2824820E+07 -0.3400312E+05  0.1807312E+03  0.9662500E+12              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2080000E+03 -0.1498299E-01  0.2690267E+07 -0.3326769E+05  0.1869878E+03  0.9665295E+12              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2120000E+03 -0.1515583E-01  0.2558702E+07 -0.3250815E+05  0.1927822E+03  0.9668315E+12              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03 -0.1528633E-01  0.2430220E+07 -0.3172636E+05  0.1981108E+03  0.9671582E+12              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2200000E+03 -0.1537662E-01  0.2304904E+07 -0.3092420E+05  0.2029714E+03  0.9673768E+12              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2240000E+03 -0.1542879E-01  0.2182835E+07 -0.3010353E+05  0.2073629E+03  0.9675990E+12              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03 -0.1544486E-01  0.2064080E+07 -0.2926623E+05  0.2112857E+03  0.9678406E+12              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2320000E+03 -0.1542681E-01  0.1948705E+07 -0.2841418E+05  0.2147412E+03  0.9681036E+12              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2360000E+03 -0.1537656E-01  0.1836763E+07 -0.2754923E+05  0.2177320E+03  0.9683905E+12              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03 -0.1529595E-01  0.1728303E+07 -0.2667324E+05  0.2202617E+03  0.9685651E+12              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2440000E+03 -0.1518680E-01  0.1623366E+07 -0.2578805E+05  0.2223348E+03  0.9687223E+12              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2480000E+03 -0.1505084E-01  0.1521984E+07 -0.2489547E+05  0.2239564E+03  0.9688947E+12              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.1488974E-01  0.1424184E+07 -0.2399729E+05  0.2251328E+03  0.9690844E+12              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2560000E+03 -0.1470512E-01  0.1329985E+07 -0.2309528E+05  0.2258707E+03  0.9692936E+12              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2600000E+03 -0.1449856E-01  0.1239398E+07 -0.2219118E+05  0.2261775E+03  0.9695249E+12              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03 -0.1427154E-01  0.1152429E+07 -0.2128671E+05  0.2260611E+03  0.9696429E+12              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2680000E+03 -0.1402550E-01  0.1069076E+07 -0.2038352E+05  0.2255301E+03  0.9697084E+12              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2720000E+03 -0.1376182E-01  0.9893305E+06 -0.1948328E+05  0.2245930E+03  0.9697814E+12              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03 -0.1348183E-01  0.9131773E+06 -0.1858757E+05  0.2232590E+03  0.9698631E+12              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2800000E+03 -0.1318676E-01  0.8405954E+06 -0.1769798E+05  0.2215376E+03  0.9699547E+12              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2840000E+03 -0.1287783E-01  0.7715573E+06 -0.1681603E+05  0.2194383E+03  0.9700579E+12              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.1255618E-01  0.7060294E+06 -0.1594321E+05  0.2169707E+03  0.9701745E+12              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2920000E+03 -0.1222288E-01  0.6439723E+06 -0.1508098E+05  0.2141448E+03  0.9703068E+12              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2960000E+03 -0.1187896E-01  0.5853409E+06 -0.1423075E+05  0.2109703E+03  0.9703998E+12              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03 -0.1152539E-01  0.5300844E+06 -0.1339390E+05  0.2074570E+03  0.9703998E+12              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3040000E+03 -0.1116308E-01  0.4781468E+06 -0.1257175E+05  0.2036146E+03  0.9703998E+12              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3080000E+03 -0.1079289E-01  0.4294665E+06 -0.1176562E+05  0.1994526E+03  0.9703998E+12              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03 -0.1041561E-01  0.3839770E+06 -0.1097675E+05  0.1949803E+03  0.9703998E+12              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3160000E+03 -0.1003201E-01  0.3416068E+06 -0.1020638E+05  0.1902069E+03  0.9703998E+12              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3200000E+03 -0.9642771E-02  0.3022796E+06 -0.9455681E+04  0.1851412E+03  0.9703998E+12              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03 -0.9248550E-02  0.2659143E+06 -0.8725815E+04  0.1797918E+03  0.9703998E+12              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3280000E+03 -0.8849944E-02  0.2324255E+06 -0.8017898E+04  0.1741669E+03  0.9703998E+12              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3320000E+03 -0.8447505E-02  0.2017231E+06 -0.7333015E+04  0.1682743E+03  0.9703998E+12              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03 -0.8041741E-02  0.1737129E+06 -0.6672224E+04  0.1621215E+03  0.9703998E+12              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3400000E+03 -0.7633113E-02  0.1482964E+06 -0.6036550E+04  0.1557155E+03  0.9703998E+12              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3440000E+03 -0.7222039E-02  0.1253713E+06 -0.5426993E+04  0.1490629E+03  0.9703998E+12              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03 -0.6808898E-02  0.1048310E+06 -0.4844528E+04  0.1421698E+03  0.9703998E+12              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3520000E+03 -0.6394029E-02  0.8656540E+05 -0.4290104E+04  0.1350419E+03  0.9703998E+12              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3560000E+03 -0.5977733E-02  0.7046034E+05 -0.3764652E+04  0.1276844E+03  0.9703998E+12              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.5560275E-02  0.5639817E+05 -0.3269079E+04  0.1201019E+03  0.9703998E+12              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3640000E+03 -0.5141887E-02  0.4425756E+05 -0.2804277E+04  0.1122988E+03  0.9703998E+12              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3680000E+03 -0.4722769E-02  0.3391370E+05 -0.2371122E+04  0.1042787E+03  0.9703998E+12              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03 -0.4303092E-02  0.2523825E+05 -0.1970475E+04  0.9604501E+02  0.9703998E+12              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3760000E+03 -0.3882999E-02  0.1809951E+05 -0.1603184E+04  0.8760045E+02  0.9703998E+12              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3800000E+03 -0.3462607E-02  0.1236235E+05 -0.1270088E+04  0.7894744E+02  0.9703998E+12              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03 -0.3042012E-02  0.7888344E+04 -0.9720175E+03  0.7008795E+02  0.9703998E+12              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3880000E+03 -0.2621286E-02  0.4535734E+04 -0.7097945E+03  0.6102354E+02  0.9703998E+12              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3920000E+03 -0.2200486E-02  0.2159497E+04 -0.4842366E+03  0.5175543E+02  0.9703998E+12              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.1779650E-02  0.6113436E+03 -0.2961567E+03  0.4228449E+02  0.9703998E+12              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4000000E+03 -0.1358804E-02 -0.2602582E+03 -0.1463652E+03  0.3261130E+02  0.9703998E+12              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4040000E+03 -0.9379626E-03 -0.6100789E+03 -0.3567014E+02  0.2273621E+02  0.9703998E+12              Line 10(102) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03 -0.5171310E-03 -0.5961197E+03  0.3512102E+02  0.1265937E+02  0.9703998E+12              Line 10(103) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4120000E+03 -0.9630925E-04 -0.3796100E+03  0.6520128E+02  0.2380765E+01  0.9703998E+12              Line 10(104) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4160000E+03  0.3245062E-03 -0.1250076E+03  0.5376346E+02 -0.8099675E+01  0.9703998E+12              Line 10(105) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03  0.7453196E-03  0.0000000E+00  0.0000000E+00 -0.1878206E+02  0.9703998E+12              Line 10(106) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.2000000E+05  0.3782099E+00  0.1476040E+08 -0.7750696E+05 -0.4376509E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.2000000E+05  0.1522930E+00  0.7803208E+07 -0.4259110E+05 -0.2000000E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
