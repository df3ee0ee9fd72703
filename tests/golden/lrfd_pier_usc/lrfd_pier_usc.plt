    3    1    0                                                                                         Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    3                                                                                                   Line 3c : Number of axial thrusts for LRFD analyses
  120            0.7500000E+02  0.5981428E+04                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1, Thrust 1
  0.2243906E+03  0.1795125E+09  0.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.4486495E+03  0.1794598E+09  0.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.6719701E+03  0.1791920E+09  0.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.8939760E+03  0.1787952E+09  0.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.1114604E+04  0.1783367E+09  0.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.1333838E+04  0.1778450E+09  0.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.1551671E+04  0.1773339E+09  0.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.1551671E+04  0.1551671E+09  0.1000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.1551671E+04  0.1379263E+09  0.1125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.1551671E+04  0.1241337E+09  0.1250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.1551671E+04  0.1128488E+09  0.1375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.1551671E+04  0.1034448E+09  0.1500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.1551671E+04  0.9548746E+08  0.1625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.1551671E+04  0.8866693E+08  0.1750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.1551671E+04  0.8275580E+08  0.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.1551671E+04  0.7758357E+08  0.2000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.1551671E+04  0.7301983E+08  0.2125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.1551671E+04  0.6896317E+08  0.2250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.1551671E+04  0.6533353E+08  0.2375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.1551671E+04  0.6206685E+08  0.2500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.1551671E+04  0.5911129E+08  0.2625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.1551671E+04  0.5642441E+08  0.2750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.1563461E+04  0.5438126E+08  0.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.1607622E+04  0.5358740E+08  0.3000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.1651740E+04  0.5285566E+08  0.3125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.1695813E+04  0.5217887E+08  0.3250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.1739679E+04  0.5154603E+08  0.3375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.1783479E+04  0.5095653E+08  0.3500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.1827236E+04  0.5040652E+08  0.3625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.1870951E+04  0.4989203E+08  0.3750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.1914560E+04  0.4940801E+08  0.3875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.1958049E+04  0.4895122E+08  0.4000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.2001495E+04  0.4852109E+08  0.4125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.2044900E+04  0.4811528E+08  0.4250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.2088262E+04  0.4773170E+08  0.4375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.2131582E+04  0.4736849E+08  0.4500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.2174829E+04  0.4702332E+08  0.4625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.2217965E+04  0.4669399E+08  0.4750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.2261059E+04  0.4638070E+08  0.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.2347123E+04  0.4579752E+08  0.5125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.2433019E+04  0.4526548E+08  0.5375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.2518746E+04  0.4477771E+08  0.5625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.2604232E+04  0.4432735E+08  0.5875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.2689496E+04  0.4391014E+08  0.6125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.2774592E+04  0.4352301E+08  0.6375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.2859517E+04  0.4316252E+08  0.6625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.2944270E+04  0.4282575E+08  0.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.3028850E+04  0.4251018E+08  0.7125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.3113256E+04  0.4221364E+08  0.7375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.3197485E+04  0.4193423E+08  0.7625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.3281506E+04  0.4166992E+08  0.7875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.3365325E+04  0.4141939E+08  0.8125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.3448967E+04  0.4118169E+08  0.8375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.3532429E+04  0.4095570E+08  0.8625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.3615711E+04  0.4074041E+08  0.8875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.3698811E+04  0.4053491E+08  0.9125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.3781727E+04  0.4033842E+08  0.9375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.3864457E+04  0.4015020E+08  0.9625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.3947000E+04  0.3996962E+08  0.9875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.4029355E+04  0.3979609E+08  0.1012500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.4111518E+04  0.3962909E+08  0.1037500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.4193489E+04  0.3946813E+08  0.1062500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.4275266E+04  0.3931279E+08  0.1087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.4356846E+04  0.3916266E+08  0.1112500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.4438228E+04  0.3901739E+08  0.1137500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.4519249E+04  0.3887526E+08  0.1162500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.4593573E+04  0.3868272E+08  0.1187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.4651864E+04  0.3836588E+08  0.1212500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.4695509E+04  0.3794351E+08  0.1237500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.4738151E+04  0.3752991E+08  0.1262500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.4780644E+04  0.3713121E+08  0.1287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.4823029E+04  0.3674688E+08  0.1312500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.4865305E+04  0.3637611E+08  0.1337500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.4907472E+04  0.3601814E+08  0.1362500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.4949529E+04  0.3567228E+08  0.1387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.4991474E+04  0.3533787E+08  0.1412500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.5033308E+04  0.3501431E+08  0.1437500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.5075028E+04  0.3470104E+08  0.1462500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.5116370E+04  0.3439577E+08  0.1487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.5229857E+04  0.3294398E+08  0.1587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.5290686E+04  0.3135221E+08  0.1687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.5350446E+04  0.2993256E+08  0.1787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.5408985E+04  0.2865687E+08  0.1887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.5466006E+04  0.2750192E+08  0.1987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.5522110E+04  0.2645322E+08  0.2087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.5577268E+04  0.2549608E+08  0.2187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.5631299E+04  0.2461770E+08  0.2287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.5683935E+04  0.2380706E+08  0.2387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.5735585E+04  0.2305763E+08  0.2487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.5786187E+04  0.2236207E+08  0.2587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.5830635E+04  0.2169539E+08  0.2687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.5859410E+04  0.2102030E+08  0.2787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.5874806E+04  0.2034565E+08  0.2887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.5884516E+04  0.1969712E+08  0.2987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.5893783E+04  0.1908918E+08  0.3087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.5902614E+04  0.1851801E+08  0.3187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.5911074E+04  0.1798045E+08  0.3287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.5919104E+04  0.1747337E+08  0.3387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.5926751E+04  0.1699427E+08  0.3487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.5933475E+04  0.1653930E+08  0.3587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.5939974E+04  0.1610840E+08  0.3687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.5946272E+04  0.1569973E+08  0.3787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.5952197E+04  0.1531112E+08  0.3887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.5957960E+04  0.1494159E+08  0.3987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.5963558E+04  0.1458974E+08  0.4087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.5968862E+04  0.1425400E+08  0.4187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.5973987E+04  0.1393350E+08  0.4287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.5978979E+04  0.1362730E+08  0.4387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.5983830E+04  0.1333444E+08  0.4487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.5988125E+04  0.1305313E+08  0.4587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.5992321E+04  0.1278362E+08  0.4687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.5996424E+04  0.1252517E+08  0.4787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.6000433E+04  0.1227710E+08  0.4887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.6004292E+04  0.1203868E+08  0.4987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.6007982E+04  0.1180930E+08  0.5087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.6011602E+04  0.1158863E+08  0.5187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.6015149E+04  0.1137617E+08  0.5287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.6018623E+04  0.1117146E+08  0.5387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.6022022E+04  0.1097407E+08  0.5487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.6022022E+04  0.9892439E+07  0.6087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  120            0.8000000E+02  0.6025851E+04                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1, Thrust 2
  0.2242158E+03  0.1793726E+09  0.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=1
  0.4483390E+03  0.1793356E+09  0.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=2
  0.6716163E+03  0.1790977E+09  0.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=3
  0.8936040E+03  0.1787208E+09  0.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=4
  0.1114222E+04  0.1782755E+09  0.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=5
  0.1333449E+04  0.1777931E+09  0.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=6
  0.1551276E+04  0.1772887E+09  0.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=7
  0.1551276E+04  0.1551276E+09  0.1000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=8
  0.1551276E+04  0.1378912E+09  0.1125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=9
  0.1551276E+04  0.1241021E+09  0.1250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=10
  0.1551276E+04  0.1128201E+09  0.1375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=11
  0.1551276E+04  0.1034184E+09  0.1500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=12
  0.1551276E+04  0.9546317E+08  0.1625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=13
  0.1551276E+04  0.8864437E+08  0.1750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=14
  0.1551276E+04  0.8273474E+08  0.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=15
  0.1551276E+04  0.7756382E+08  0.2000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=16
  0.1551276E+04  0.7300125E+08  0.2125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=17
  0.1551276E+04  0.6894562E+08  0.2250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=18
  0.1551276E+04  0.6531690E+08  0.2375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=19
  0.1551276E+04  0.6205106E+08  0.2500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=20
  0.1551276E+04  0.5909625E+08  0.2625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=21
  0.1553611E+04  0.5649494E+08  0.2750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=22
  0.1598021E+04  0.5558335E+08  0.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=23
  0.1642387E+04  0.5474622E+08  0.3000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=24
  0.1686561E+04  0.5396994E+08  0.3125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=25
  0.1730602E+04  0.5324930E+08  0.3250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=26
  0.1774600E+04  0.5258074E+08  0.3375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=27
  0.1818554E+04  0.5195868E+08  0.3500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=28
  0.1862284E+04  0.5137334E+08  0.3625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=29
  0.1905966E+04  0.5082576E+08  0.3750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=30
  0.1949605E+04  0.5031240E+08  0.3875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=31
  0.1993202E+04  0.4983004E+08  0.4000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=32
  0.2036732E+04  0.4937532E+08  0.4125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=33
  0.2080103E+04  0.4894361E+08  0.4250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=34
  0.2123433E+04  0.4853560E+08  0.4375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=35
  0.2166719E+04  0.4814932E+08  0.4500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=36
  0.2209964E+04  0.4778300E+08  0.4625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=37
  0.2253165E+04  0.4743506E+08  0.4750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=38
  0.2296324E+04  0.4710409E+08  0.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=39
  0.2382371E+04  0.4648528E+08  0.5125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=40
  0.2468198E+04  0.4591996E+08  0.5375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=41
  0.2553856E+04  0.4540188E+08  0.5625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=42
  0.2639342E+04  0.4492497E+08  0.5875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=43
  0.2724656E+04  0.4448418E+08  0.6125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=44
  0.2809717E+04  0.4407399E+08  0.6375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=45
  0.2894569E+04  0.4369161E+08  0.6625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=46
  0.2979249E+04  0.4333453E+08  0.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=47
  0.3063755E+04  0.4300006E+08  0.7125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=48
  0.3148085E+04  0.4268590E+08  0.7375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=49
  0.3232239E+04  0.4239002E+08  0.7625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=50
  0.3316214E+04  0.4211066E+08  0.7875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=51
  0.3400010E+04  0.4184628E+08  0.8125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=52
  0.3483624E+04  0.4159552E+08  0.8375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=53
  0.3567030E+04  0.4135687E+08  0.8625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=54
  0.3650230E+04  0.4112936E+08  0.8875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=55
  0.3733248E+04  0.4091230E+08  0.9125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=56
  0.3816080E+04  0.4070486E+08  0.9375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=57
  0.3898726E+04  0.4050625E+08  0.9625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=58
  0.3981184E+04  0.4031579E+08  0.9875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=59
  0.4063452E+04  0.4013286E+08  0.1012500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=60
  0.4145529E+04  0.3995690E+08  0.1037500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=61
  0.4227412E+04  0.3978740E+08  0.1062500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=62
  0.4309099E+04  0.3962390E+08  0.1087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=63
  0.4390589E+04  0.3946597E+08  0.1112500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=64
  0.4471880E+04  0.3931324E+08  0.1137500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=65
  0.4552874E+04  0.3916451E+08  0.1162500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=66
  0.4628635E+04  0.3897798E+08  0.1187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=67
  0.4688969E+04  0.3867191E+08  0.1212500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=68
  0.4734351E+04  0.3825738E+08  0.1237500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=69
  0.4777034E+04  0.3783789E+08  0.1262500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=70
  0.4819606E+04  0.3743383E+08  0.1287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=71
  0.4861983E+04  0.3704368E+08  0.1312500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=72
  0.4904193E+04  0.3666687E+08  0.1337500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=73
  0.4946294E+04  0.3630308E+08  0.1362500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=74
  0.4988284E+04  0.3595159E+08  0.1387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=75
  0.5030162E+04  0.3561176E+08  0.1412500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=76
  0.5071927E+04  0.3528297E+08  0.1437500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=77
  0.5113578E+04  0.3496464E+08  0.1462500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=78
  0.5154975E+04  0.3465529E+08  0.1487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=79
  0.5273427E+04  0.3321844E+08  0.1587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=80
  0.5334535E+04  0.3161206E+08  0.1687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=81
  0.5394096E+04  0.3017676E+08  0.1787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=82
  0.5452734E+04  0.2888866E+08  0.1887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=83
  0.5509724E+04  0.2772188E+08  0.1987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=84
  0.5565614E+04  0.2666162E+08  0.2087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=85
  0.5620551E+04  0.2569395E+08  0.2187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=86
  0.5674504E+04  0.2480657E+08  0.2287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=87
  0.5727178E+04  0.2398818E+08  0.2387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=88
  0.5778581E+04  0.2323048E+08  0.2487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=89
  0.5828904E+04  0.2252717E+08  0.2587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=90
  0.5873944E+04  0.2185654E+08  0.2687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=91
  0.5905178E+04  0.2118449E+08  0.2787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=92
  0.5921646E+04  0.2050786E+08  0.2887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=93
  0.5931731E+04  0.1985517E+08  0.2987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=94
  0.5940785E+04  0.1924141E+08  0.3087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=95
  0.5949470E+04  0.1866501E+08  0.3187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=96
  0.5957721E+04  0.1812234E+08  0.3287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=97
  0.5965618E+04  0.1761068E+08  0.3387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=98
  0.5973203E+04  0.1712746E+08  0.3487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=99
  0.5980316E+04  0.1666987E+08  0.3587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=100
  0.5986697E+04  0.1623511E+08  0.3687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=101
  0.5992797E+04  0.1582257E+08  0.3787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=102
  0.5998618E+04  0.1543053E+08  0.3887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=103
  0.6004276E+04  0.1505775E+08  0.3987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=104
  0.6009731E+04  0.1470270E+08  0.4087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=105
  0.6014895E+04  0.1436393E+08  0.4187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=106
  0.6019928E+04  0.1404065E+08  0.4287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=107
  0.6024826E+04  0.1373180E+08  0.4387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=108
  0.6029511E+04  0.1343624E+08  0.4487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=109
  0.6033995E+04  0.1315312E+08  0.4587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=110
  0.6038356E+04  0.1288183E+08  0.4687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=111
  0.6042377E+04  0.1262115E+08  0.4787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=112
  0.6046300E+04  0.1237095E+08  0.4887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=113
  0.6049993E+04  0.1213031E+08  0.4987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=114
  0.6053616E+04  0.1189900E+08  0.5087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=115
  0.6057166E+04  0.1167647E+08  0.5187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=116
  0.6060644E+04  0.1146221E+08  0.5287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=117
  0.6064046E+04  0.1125577E+08  0.5387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=118
  0.6067287E+04  0.1105656E+08  0.5487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=119
  0.6067287E+04  0.9966796E+07  0.6087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=120
  120            0.1100000E+03  0.6291242E+04                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1, Thrust 3
  0.2231641E+03  0.1785313E+09  0.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=1
  0.4463133E+03  0.1785253E+09  0.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=2
  0.6691442E+03  0.1784384E+09  0.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=3
  0.8909451E+03  0.1781890E+09  0.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=4
  0.1111461E+04  0.1778337E+09  0.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=5
  0.1330620E+04  0.1774160E+09  0.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=6
  0.1548398E+04  0.1769598E+09  0.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=7
  0.1764783E+04  0.1764783E+09  0.1000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=8
  0.1764783E+04  0.1568696E+09  0.1125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=9
  0.1764783E+04  0.1411826E+09  0.1250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=10
  0.1764783E+04  0.1283479E+09  0.1375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=11
  0.1764783E+04  0.1176522E+09  0.1500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=12
  0.1764783E+04  0.1086020E+09  0.1625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=13
  0.1764783E+04  0.1008447E+09  0.1750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=14
  0.1764783E+04  0.9412177E+08  0.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=15
  0.1764783E+04  0.8823916E+08  0.2000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=16
  0.1764783E+04  0.8304862E+08  0.2125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=17
  0.1764783E+04  0.7843480E+08  0.2250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=18
  0.1764783E+04  0.7430666E+08  0.2375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=19
  0.1764783E+04  0.7059132E+08  0.2500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=20
  0.1764783E+04  0.6722983E+08  0.2625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=21
  0.1764783E+04  0.6417393E+08  0.2750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=22
  0.1800758E+04  0.6263507E+08  0.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=23
  0.1845934E+04  0.6153114E+08  0.3000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=24
  0.1890756E+04  0.6050420E+08  0.3125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=25
  0.1935443E+04  0.5955208E+08  0.3250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=26
  0.1980071E+04  0.5866878E+08  0.3375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=27
  0.2024331E+04  0.5783803E+08  0.3500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=28
  0.2068542E+04  0.5706324E+08  0.3625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=29
  0.2112705E+04  0.5633880E+08  0.3750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=30
  0.2156642E+04  0.5565528E+08  0.3875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=31
  0.2200439E+04  0.5501098E+08  0.4000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=32
  0.2244189E+04  0.5440458E+08  0.4125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=33
  0.2287891E+04  0.5383273E+08  0.4250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=34
  0.2331450E+04  0.5329029E+08  0.4375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=35
  0.2374843E+04  0.5277428E+08  0.4500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=36
  0.2418189E+04  0.5228516E+08  0.4625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=37
  0.2461488E+04  0.5182080E+08  0.4750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=38
  0.2504741E+04  0.5137930E+08  0.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=39
  0.2590942E+04  0.5055498E+08  0.5125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=40
  0.2676794E+04  0.4980081E+08  0.5375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=41
  0.2762461E+04  0.4911042E+08  0.5625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=42
  0.2847943E+04  0.4847563E+08  0.5875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=43
  0.2933049E+04  0.4788651E+08  0.6125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=44
  0.3017925E+04  0.4734000E+08  0.6375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=45
  0.3102618E+04  0.4683197E+08  0.6625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=46
  0.3187125E+04  0.4635818E+08  0.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=47
  0.3271445E+04  0.4591502E+08  0.7125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=48
  0.3355512E+04  0.4549847E+08  0.7375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=49
  0.3439306E+04  0.4510566E+08  0.7625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=50
  0.3522914E+04  0.4473541E+08  0.7875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=51
  0.3606333E+04  0.4438564E+08  0.8125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=52
  0.3689562E+04  0.4405447E+08  0.8375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=53
  0.3772600E+04  0.4374029E+08  0.8625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=54
  0.3855444E+04  0.4344162E+08  0.8875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=55
  0.3938093E+04  0.4315718E+08  0.9125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=56
  0.4020545E+04  0.4288582E+08  0.9375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=57
  0.4102773E+04  0.4262622E+08  0.9625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=58
  0.4184758E+04  0.4237730E+08  0.9875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=59
  0.4266544E+04  0.4213871E+08  0.1012500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=60
  0.4348130E+04  0.4190969E+08  0.1037500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=61
  0.4429514E+04  0.4168955E+08  0.1062500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=62
  0.4510695E+04  0.4147765E+08  0.1087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=63
  0.4591669E+04  0.4127343E+08  0.1112500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=64
  0.4672435E+04  0.4107635E+08  0.1137500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=65
  0.4752991E+04  0.4088595E+08  0.1162500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=66
  0.4833165E+04  0.4070034E+08  0.1187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=67
  0.4906681E+04  0.4046747E+08  0.1212500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=68
  0.4964705E+04  0.4011882E+08  0.1237500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=69
  0.5008453E+04  0.3967091E+08  0.1262500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=70
  0.5050832E+04  0.3922976E+08  0.1287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=71
  0.5093091E+04  0.3880450E+08  0.1312500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=72
  0.5135074E+04  0.3839308E+08  0.1337500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=73
  0.5176903E+04  0.3799562E+08  0.1362500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=74
  0.5218614E+04  0.3761163E+08  0.1387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=75
  0.5260205E+04  0.3724039E+08  0.1412500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=76
  0.5301676E+04  0.3688122E+08  0.1437500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=77
  0.5343025E+04  0.3653350E+08  0.1462500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=78
  0.5384251E+04  0.3619665E+08  0.1487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=79
  0.5527513E+04  0.3481898E+08  0.1587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=80
  0.5594614E+04  0.3315327E+08  0.1687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=81
  0.5654109E+04  0.3163138E+08  0.1787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=82
  0.5712559E+04  0.3026521E+08  0.1887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=83
  0.5768950E+04  0.2902616E+08  0.1987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=84
  0.5824318E+04  0.2790093E+08  0.2087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=85
  0.5878630E+04  0.2687374E+08  0.2187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=86
  0.5931681E+04  0.2593084E+08  0.2287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=87
  0.5983146E+04  0.2506030E+08  0.2387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=88
  0.6033457E+04  0.2425510E+08  0.2487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=89
  0.6082538E+04  0.2350739E+08  0.2587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=90
  0.6130015E+04  0.2280936E+08  0.2687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=91
  0.6169978E+04  0.2213445E+08  0.2787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=92
  0.6196202E+04  0.2145871E+08  0.2887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=93
  0.6209753E+04  0.2078579E+08  0.2987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=94
  0.6218648E+04  0.2014137E+08  0.3087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=95
  0.6227099E+04  0.1953600E+08  0.3187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=96
  0.6235184E+04  0.1896634E+08  0.3287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=97
  0.6242827E+04  0.1842901E+08  0.3387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=98
  0.6249938E+04  0.1792097E+08  0.3487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=99
  0.6256217E+04  0.1743893E+08  0.3587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=100
  0.6262260E+04  0.1698240E+08  0.3687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=101
  0.6268110E+04  0.1654947E+08  0.3787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=102
  0.6273612E+04  0.1613791E+08  0.3887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=103
  0.6278931E+04  0.1574654E+08  0.3987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=104
  0.6284094E+04  0.1537393E+08  0.4087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=105
  0.6289008E+04  0.1501853E+08  0.4187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=106
  0.6293703E+04  0.1467919E+08  0.4287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=107
  0.6298227E+04  0.1435493E+08  0.4387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=108
  0.6302314E+04  0.1404415E+08  0.4487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=109
  0.6306206E+04  0.1374650E+08  0.4587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=110
  0.6309938E+04  0.1346120E+08  0.4687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=111
  0.6313587E+04  0.1318765E+08  0.4787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=112
  0.6317151E+04  0.1292512E+08  0.4887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=113
  0.6320627E+04  0.1267294E+08  0.4987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=114
  0.6323908E+04  0.1243029E+08  0.5087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=115
  0.6327095E+04  0.1219681E+08  0.5187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=116
  0.6330218E+04  0.1197204E+08  0.5287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=117
  0.6333276E+04  0.1175550E+08  0.5387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=118
  0.6336268E+04  0.1154673E+08  0.5487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=119
  0.6336268E+04  0.1040865E+08  0.6087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=120
    0                                                                                                   Line 6 : number of output p-y curves
    3  101    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.2090122E-01 -0.9831825E-06  0.4250000E+04  0.0000000E+00  0.1785313E+12              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+01  0.2006087E-01  0.1794244E+05  0.4234124E+04 -0.7560012E+01  0.1785313E+12              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+01  0.1922228E-01  0.3575133E+05  0.4187806E+04 -0.1449593E+02  0.1785313E+12              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+02  0.1838723E-01  0.5330411E+05  0.4113668E+04 -0.2080801E+02  0.1785313E+12              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+02  0.1755744E-01  0.7048927E+05  0.4014320E+04 -0.2650061E+02  0.1785313E+12              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+02  0.1673462E-01  0.8720619E+05  0.3892348E+04 -0.3158148E+02  0.1785313E+12              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+02  0.1592041E-01  0.1033651E+06  0.3750298E+04 -0.3606136E+02  0.1785313E+12              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+02  0.1511642E-01  0.1188867E+06  0.3590666E+04 -0.3995365E+02  0.1785313E+12              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+02  0.1432417E-01  0.1337022E+06  0.3415888E+04 -0.4327418E+02  0.1785313E+12              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+02  0.1354514E-01  0.1477530E+06  0.3228326E+04 -0.4604098E+02  0.1785313E+12              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.1278070E-01  0.1609900E+06  0.3030264E+04 -0.4827412E+02  0.1785313E+12              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+02  0.1203217E-01  0.1733736E+06  0.2823898E+04 -0.4999546E+02  0.1785313E+12              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+02  0.1130077E-01  0.1848735E+06  0.2611328E+04 -0.5122850E+02  0.1785313E+12              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+02  0.1058764E-01  0.1954677E+06  0.2394552E+04 -0.5199822E+02  0.1785313E+12              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+02  0.9893821E-02  0.2051425E+06  0.2175461E+04 -0.5233081E+02  0.1785313E+12              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+02  0.9220271E-02  0.2138920E+06  0.1955834E+04 -0.5225359E+02  0.1785313E+12              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6720000E+02  0.8567855E-02  0.2217174E+06  0.1737332E+04 -0.5179472E+02  0.1785313E+12              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7140000E+02  0.7937347E-02  0.2286267E+06  0.1521499E+04 -0.5098314E+02  0.1785310E+12              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7560000E+02  0.7329428E-02  0.2346342E+06  0.1309753E+04 -0.4984827E+02  0.1785307E+12              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7980000E+02  0.6744692E-02  0.2397598E+06  0.1103387E+04 -0.4842122E+02  0.1785305E+12              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.6183646E-02  0.2440287E+06  0.9035607E+03 -0.4673401E+02  0.1785303E+12              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8820000E+02  0.5646712E-02  0.2474705E+06  0.7113120E+03 -0.4481297E+02  0.1785301E+12              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9240000E+02  0.5134230E-02  0.2501191E+06  0.5275590E+03 -0.4268849E+02  0.1785300E+12              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9660000E+02  0.4646461E-02  0.2520120E+06  0.3530926E+03 -0.4039074E+02  0.1785299E+12              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1008000E+03  0.4183593E-02  0.2531897E+06  0.1885779E+03 -0.3794958E+02  0.1785299E+12              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1050000E+03  0.3745741E-02  0.2536951E+06  0.3455538E+02 -0.3539449E+02  0.1785299E+12              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1092000E+03  0.3332957E-02  0.2535735E+06 -0.1085573E+03 -0.3275440E+02  0.1785299E+12              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1134000E+03  0.2945227E-02  0.2528713E+06 -0.2404627E+03 -0.3005771E+02  0.1785299E+12              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1176000E+03  0.2582483E-02  0.2516362E+06 -0.3609815E+03 -0.2733216E+02  0.1785300E+12              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1218000E+03  0.2244602E-02  0.2499161E+06 -0.4700491E+03 -0.2460479E+02  0.1785300E+12              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.1931414E-02  0.2477594E+06 -0.5677132E+03 -0.2190191E+02  0.1785301E+12              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1302000E+03  0.1642707E-02  0.2452136E+06 -0.6541302E+03 -0.1924905E+02  0.1785302E+12              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1344000E+03  0.1378229E-02  0.2423255E+06 -0.7295622E+03 -0.1667095E+02  0.1785304E+12              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1386000E+03  0.1137694E-02  0.2391408E+06 -0.7943734E+03 -0.1419153E+02  0.1785305E+12              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1428000E+03  0.9207879E-03  0.2357031E+06 -0.8490268E+03 -0.1183393E+02  0.1785307E+12              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1470000E+03  0.7271707E-03  0.2320541E+06 -0.1331948E+04 -0.2181283E+03  0.1785309E+12              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1512000E+03  0.5564819E-03  0.2245548E+06 -0.2201515E+04 -0.1959516E+03  0.1785312E+12              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1554000E+03  0.4079805E-03  0.2135965E+06 -0.2919557E+04 -0.1459733E+03  0.1785313E+12              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1596000E+03  0.2805838E-03  0.2000609E+06 -0.3440282E+04 -0.1019911E+03  0.1785313E+12              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1638000E+03  0.1729543E-03  0.1847240E+06 -0.3788569E+04 -0.6385983E+02  0.1785313E+12              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.8357674E-04  0.1682586E+06 -0.3988491E+04 -0.3134088E+02  0.1785313E+12              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1722000E+03  0.1082415E-04  0.1512385E+06 -0.4062962E+04 -0.4121765E+01  0.1785313E+12              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1764000E+03 -0.4698515E-04  0.1341441E+06 -0.4033470E+04  0.1816559E+02  0.1785313E+12              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1806000E+03 -0.9154018E-04  0.1173686E+06 -0.3919873E+04  0.3592835E+02  0.1785313E+12              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1848000E+03 -0.1244985E-03  0.1012256E+06 -0.3740268E+04  0.4959808E+02  0.1785313E+12              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1890000E+03 -0.1474550E-03  0.8595651E+05 -0.3510914E+04  0.5961776E+02  0.1785313E+12              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1932000E+03 -0.1619186E-03  0.7173809E+05 -0.3246212E+04  0.6643076E+02  0.1785313E+12              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1974000E+03 -0.1692939E-03  0.5869072E+05 -0.2958718E+04  0.7047141E+02  0.1785313E+12              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2016000E+03 -0.1708703E-03  0.4688584E+05 -0.2659197E+04  0.7215741E+02  0.1785313E+12              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2058000E+03 -0.1678140E-03  0.3635330E+05 -0.2356711E+04  0.7188369E+02  0.1785313E+12              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03 -0.1611658E-03  0.2708840E+05 -0.2058718E+04  0.7001788E+02  0.1785313E+12              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2142000E+03 -0.1518411E-03  0.1905832E+05 -0.1771197E+04  0.6689697E+02  0.1785313E+12              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2184000E+03 -0.1406334E-03  0.1220809E+05 -0.1498780E+04  0.6282531E+02  0.1785313E+12              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2226000E+03 -0.1282194E-03  0.6465970E+04 -0.1244892E+04  0.5807357E+02  0.1785313E+12              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2268000E+03 -0.1151665E-03  0.1748196E+04 -0.1011893E+04  0.5287860E+02  0.1785313E+12              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2310000E+03 -0.1019409E-03 -0.2036818E+04 -0.8012148E+03  0.4744412E+02  0.1785313E+12              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2352000E+03 -0.8891651E-04 -0.4984896E+04 -0.6135040E+03  0.4194198E+02  0.1785313E+12              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2394000E+03 -0.7638469E-04 -0.7193063E+04 -0.4487466E+03  0.3651392E+02  0.1785313E+12              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2436000E+03 -0.6456358E-04 -0.8757046E+04 -0.3063926E+03  0.3127372E+02  0.1785313E+12              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2478000E+03 -0.5360772E-04 -0.9769266E+04 -0.1854677E+03  0.2630958E+02  0.1785313E+12              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.4361713E-04 -0.1031728E+05 -0.8467542E+02  0.2168673E+02  0.1785313E+12              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2562000E+03 -0.3464595E-04 -0.1048263E+05 -0.2488180E+01  0.1745005E+02  0.1785313E+12              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2604000E+03 -0.2671052E-04 -0.1034004E+05  0.6277300E+02  0.1362671E+02  0.1785313E+12              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2646000E+03 -0.1979675E-04 -0.9956966E+04  0.1128696E+03  0.1022881E+02  0.1785313E+12              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2688000E+03 -0.1386678E-04 -0.9393348E+04  0.1495874E+03  0.7255855E+01  0.1785313E+12              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2730000E+03 -0.8864943E-05 -0.8701634E+04  0.1746630E+03  0.4684910E+01  0.1785313E+12              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2772000E+03 -0.4722876E-05 -0.7927185E+04  0.1897624E+03  0.2505309E+01  0.1785313E+12              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2814000E+03 -0.1364065E-05 -0.7108455E+04  0.1965488E+03  0.7262989E+00  0.1785313E+12              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2856000E+03  0.1292387E-05 -0.6276836E+04  0.1966236E+03 -0.6907084E+00  0.1785313E+12              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2898000E+03  0.3328649E-05 -0.5457333E+04  0.1914233E+03 -0.1785616E+01  0.1785313E+12              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03  0.4825692E-05 -0.4669269E+04  0.1822170E+03 -0.2598329E+01  0.1785313E+12              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2982000E+03  0.5861383E-05 -0.3926989E+04  0.1701083E+03 -0.3167708E+01  0.1785313E+12              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3024000E+03  0.6509063E-05 -0.3240545E+04  0.1560415E+03 -0.3530778E+01  0.1785313E+12              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3066000E+03  0.6836557E-05 -0.2616348E+04  0.1408104E+03 -0.3722140E+01  0.1785313E+12              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3108000E+03  0.6905539E-05 -0.2057781E+04  0.1250694E+03 -0.3773571E+01  0.1785313E+12              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3150000E+03  0.6771200E-05 -0.1565758E+04  0.1093459E+03 -0.3713784E+01  0.1785313E+12              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3192000E+03  0.6482155E-05 -0.1139229E+04  0.9405353E+02 -0.3568312E+01  0.1785313E+12              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3234000E+03  0.6080547E-05 -0.7756322E+03  0.7950512E+02 -0.3359503E+01  0.1785313E+12              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3276000E+03  0.5602301E-05 -0.4712889E+03  0.6592632E+02 -0.3106593E+01  0.1785313E+12              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3318000E+03  0.5077489E-05 -0.2217408E+03  0.5346819E+02 -0.2825848E+01  0.1785313E+12              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03  0.4530768E-05 -0.2203825E+02  0.4221932E+02 -0.2530755E+01  0.1785313E+12              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3402000E+03  0.3981869E-05  0.1330220E+03  0.3221704E+02 -0.2232238E+01  0.1785313E+12              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3444000E+03  0.3446114E-05  0.2487042E+03  0.2345765E+02 -0.1938897E+01  0.1785313E+12              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3486000E+03  0.2934932E-05  0.3301815E+03  0.1590572E+02 -0.1657263E+01  0.1785313E+12              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3528000E+03  0.2456374E-05  0.3824211E+03  0.9502170E+01 -0.1392044E+01  0.1785313E+12              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3570000E+03  0.2015602E-05  0.4101008E+03  0.4171500E+01 -0.1146370E+01  0.1785313E+12              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3612000E+03  0.1615350E-05  0.4175542E+03 -0.1721422E+00 -0.9220305E+00  0.1785313E+12              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3654000E+03  0.1256356E-05  0.4087384E+03 -0.3619758E+01 -0.7196913E+00  0.1785313E+12              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3696000E+03  0.9377467E-06  0.3872228E+03 -0.6263224E+01 -0.5391021E+00  0.1785313E+12              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3738000E+03  0.6573978E-06  0.3561932E+03 -0.8191831E+01 -0.3792822E+00  0.1785313E+12              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03  0.4122429E-06  0.3184692E+03 -0.9489571E+01 -0.2386893E+00  0.1785313E+12              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3822000E+03  0.1985548E-06  0.2765312E+03 -0.1023310E+02 -0.1153725E+00  0.1785313E+12              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3864000E+03  0.1218970E-07  0.2325551E+03 -0.1049031E+02 -0.7108112E-02  0.1785313E+12              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3906000E+03 -0.1511975E-06  0.1884511E+03 -0.1031943E+02  0.8847935E-01  0.1785313E+12              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3948000E+03 -0.2959646E-06  0.1459058E+03 -0.9768627E+01  0.1738081E+00  0.1785313E+12              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3990000E+03 -0.4263153E-06  0.1064249E+03 -0.8876023E+01  0.2512413E+00  0.1785313E+12              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4032000E+03 -0.5461505E-06  0.7137475E+02 -0.7670121E+01  0.3229977E+00  0.1785313E+12              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4074000E+03 -0.6589335E-06  0.4202148E+02 -0.6170582E+01  0.3910683E+00  0.1785313E+12              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4116000E+03 -0.7675645E-06  0.1956621E+02 -0.4389350E+01  0.4571374E+00  0.1785313E+12              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4158000E+03 -0.8742623E-06  0.5174627E+01 -0.2332098E+01  0.5225063E+00  0.1785313E+12              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03 -0.9804487E-06  0.0000000E+00  0.0000000E+00  0.5880167E+00  0.1785313E+12              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for LRFD load case 1
  0.0000000E+00  0.8696105E-01  0.6720000E+06  0.1090000E+05  0.0000000E+00  0.1791920E+12              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+01  0.8285319E-01  0.7183350E+06  0.1093685E+05 -0.2978790E+02  0.1791920E+12              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+01  0.7881604E-01  0.7644804E+06  0.1079475E+05 -0.5720779E+02  0.1789984E+12              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+02  0.7485423E-01  0.8096109E+06  0.1050224E+05 -0.8208496E+02  0.1789202E+12              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+02  0.7097225E-01  0.8532875E+06  0.1011072E+05 -0.1043508E+03  0.1788524E+12              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+02  0.6717442E-01  0.8951170E+06  0.9631182E+04 -0.1240028E+03  0.1787922E+12              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+02  0.6346491E-01  0.9347525E+06  0.9074506E+04 -0.1410811E+03  0.1786939E+12              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+02  0.5984767E-01  0.9718923E+06  0.8451360E+04 -0.1556548E+03  0.1786092E+12              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+02  0.5632642E-01  0.1006279E+07  0.7772079E+04 -0.1678126E+03  0.1785364E+12              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+02  0.5290459E-01  0.1037699E+07  0.7046591E+04 -0.1776577E+03  0.1784741E+12              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.4958533E-01  0.1065976E+07  0.6284373E+04 -0.1853033E+03  0.1784212E+12              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+02  0.4637145E-01  0.1090977E+07  0.5494408E+04 -0.1908705E+03  0.1783768E+12              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+02  0.4326547E-01  0.1112603E+07  0.4685160E+04 -0.1944856E+03  0.1783400E+12              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+02  0.4026953E-01  0.1130790E+07  0.3864554E+04 -0.1962791E+03  0.1782937E+12              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+02  0.3738548E-01  0.1145506E+07  0.3039962E+04 -0.1963839E+03  0.1782558E+12              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+02  0.3461478E-01  0.1156750E+07  0.2218193E+04 -0.1949345E+03  0.1782274E+12              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6720000E+02  0.3195857E-01  0.1164546E+07  0.1405492E+04 -0.1920659E+03  0.1782081E+12              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7140000E+02  0.2941763E-01  0.1168946E+07  0.6075377E+03 -0.1879123E+03  0.1781973E+12              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7560000E+02  0.2699241E-01  0.1170022E+07 -0.1705524E+03 -0.1826067E+03  0.1781947E+12              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7980000E+02  0.2468301E-01  0.1167868E+07 -0.9243402E+03 -0.1763399E+03  0.1781999E+12              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.2248922E-01  0.1162595E+07 -0.1650249E+04 -0.1693310E+03  0.1782129E+12              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8820000E+02  0.2041051E-01  0.1154327E+07 -0.2345033E+04 -0.1615185E+03  0.1782335E+12              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9240000E+02  0.1844604E-01  0.1143200E+07 -0.3005602E+04 -0.1530382E+03  0.1782616E+12              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9660000E+02  0.1659470E-01  0.1129366E+07 -0.3629424E+04 -0.1440200E+03  0.1782974E+12              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1008000E+03  0.1485509E-01  0.1112983E+07 -0.4214501E+04 -0.1345880E+03  0.1783393E+12              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1050000E+03  0.1322558E-01  0.1094217E+07 -0.4759342E+04 -0.1248600E+03  0.1783712E+12              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1092000E+03  0.1170427E-01  0.1073240E+07 -0.5262938E+04 -0.1149475E+03  0.1784081E+12              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1134000E+03  0.1028908E-01  0.1050228E+07 -0.5724735E+04 -0.1049561E+03  0.1784503E+12              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1176000E+03  0.8977704E-02  0.1025357E+07 -0.6144612E+04 -0.9498501E+02  0.1784981E+12              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1218000E+03  0.7767660E-02  0.9988027E+06 -0.6522847E+04 -0.8512704E+02  0.1785517E+12              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.6656293E-02  0.9707393E+06 -0.6860098E+04 -0.7546887E+02  0.1786117E+12              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1302000E+03  0.5640798E-02  0.9413374E+06 -0.7157374E+04 -0.6609088E+02  0.1786783E+12              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1344000E+03  0.4718236E-02  0.9107627E+06 -0.7416006E+04 -0.5706723E+02  0.1787523E+12              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1386000E+03  0.3885552E-02  0.8791746E+06 -0.7637626E+04 -0.4846590E+02  0.1788153E+12              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1428000E+03  0.3139598E-02  0.8467250E+06 -0.7824136E+04 -0.4034884E+02  0.1788620E+12              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1470000E+03  0.2477150E-02  0.8135574E+06 -0.8531338E+04 -0.2964140E+03  0.1789137E+12              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1512000E+03  0.1894916E-02  0.7751551E+06 -0.9745452E+04 -0.2817352E+03  0.1789790E+12              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1554000E+03  0.1389080E-02  0.7317773E+06 -0.1089340E+05 -0.2649091E+03  0.1790611E+12              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1596000E+03  0.9553343E-03  0.6837210E+06 -0.1196446E+05 -0.2451181E+03  0.1791644E+12              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1638000E+03  0.5889058E-03  0.6313358E+06 -0.1293584E+05 -0.2174414E+03  0.1792266E+12              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.2846151E-03  0.5751103E+06 -0.1361660E+05 -0.1067293E+03  0.1792825E+12              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1722000E+03  0.3691080E-04  0.5169978E+06 -0.1387024E+05 -0.1405539E+02  0.1793532E+12              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1764000E+03 -0.1599450E-03  0.4586336E+06 -0.1376990E+05  0.6183860E+02  0.1794423E+12              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1806000E+03 -0.3117151E-03  0.4013568E+06 -0.1338311E+05  0.1223442E+03  0.1794660E+12              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1848000E+03 -0.4240351E-03  0.3462352E+06 -0.1277144E+05  0.1689284E+03  0.1794754E+12              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1890000E+03 -0.5023249E-03  0.2940910E+06 -0.1199019E+05  0.2030957E+03  0.1794875E+12              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1932000E+03 -0.5517115E-03  0.2455272E+06 -0.1108835E+05  0.2263522E+03  0.1795034E+12              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1974000E+03 -0.5769699E-03  0.2009544E+06 -0.1010865E+05  0.2401733E+03  0.1795125E+12              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2016000E+03 -0.5824813E-03  0.1606168E+06 -0.9087729E+04  0.2459781E+03  0.1795125E+12              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2058000E+03 -0.5722094E-03  0.1246171E+06 -0.8056449E+04  0.2451078E+03  0.1795125E+12              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03 -0.5496919E-03  0.9294022E+05 -0.7040218E+04  0.2388115E+03  0.1795125E+12              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2142000E+03 -0.5180415E-03  0.6547524E+05 -0.6059421E+04  0.2282346E+03  0.1795125E+12              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2184000E+03 -0.4799572E-03  0.4203585E+05 -0.5129864E+04  0.2144118E+03  0.1795125E+12              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2226000E+03 -0.4377421E-03  0.2237837E+05 -0.4263245E+04  0.1982637E+03  0.1795125E+12              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2268000E+03 -0.3933280E-03  0.6218090E+04 -0.3467639E+04  0.1805962E+03  0.1795125E+12              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2310000E+03 -0.3483028E-03 -0.6756514E+04 -0.2747971E+04  0.1621030E+03  0.1795125E+12              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2352000E+03 -0.3039416E-03 -0.1687157E+05 -0.2106479E+04  0.1433695E+03  0.1795125E+12              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2394000E+03 -0.2612383E-03 -0.2445747E+05 -0.1543157E+04  0.1248789E+03  0.1795125E+12              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2436000E+03 -0.2209384E-03 -0.2984032E+05 -0.1056171E+04  0.1070195E+03  0.1795125E+12              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2478000E+03 -0.1835707E-03 -0.3333512E+05 -0.6422347E+03  0.9009278E+02  0.1795125E+12              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.1494788E-03 -0.3524045E+05 -0.2969640E+03  0.7432186E+02  0.1795125E+12              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2562000E+03 -0.1188498E-03 -0.3583448E+05 -0.1518038E+02  0.5986079E+02  0.1795125E+12              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2604000E+03 -0.9174209E-04 -0.3537229E+05  0.2088144E+03  0.4680338E+02  0.1795125E+12              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2646000E+03 -0.6811030E-04 -0.3408424E+05  0.3810047E+03  0.3519201E+02  0.1795125E+12              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2688000E+03 -0.4782784E-04 -0.3217515E+05  0.5074628E+03  0.2502612E+02  0.1795125E+12              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2730000E+03 -0.3070711E-04 -0.2982436E+05  0.5940964E+03  0.1622797E+02  0.1795125E+12              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2772000E+03 -0.1651710E-04 -0.2718709E+05  0.6465747E+03  0.8761704E+01  0.1795125E+12              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2814000E+03 -0.4998666E-05 -0.2439506E+05  0.6705635E+03  0.2661549E+01  0.1795125E+12              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2856000E+03  0.4122561E-05 -0.2155590E+05  0.6715259E+03 -0.2203278E+01  0.1795125E+12              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2898000E+03  0.1112557E-04 -0.1875545E+05  0.6543658E+03 -0.5968189E+01  0.1795125E+12              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03  0.1628556E-04 -0.1606014E+05  0.6234183E+03 -0.8768738E+01  0.1795125E+12              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2982000E+03  0.1986737E-04 -0.1351939E+05  0.5824561E+03 -0.1073706E+02  0.1795125E+12              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3024000E+03  0.2212069E-04 -0.1116795E+05  0.5347100E+03 -0.1199916E+02  0.1795125E+12              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3066000E+03  0.2327658E-04 -0.9028085E+04  0.4828988E+03 -0.1267285E+02  0.1795125E+12              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3108000E+03  0.2354531E-04 -0.7111705E+04  0.4292662E+03 -0.1286647E+02  0.1795125E+12              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3150000E+03  0.2311520E-04 -0.5422237E+04  0.3756230E+03 -0.1267794E+02  0.1795125E+12              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3192000E+03  0.2215227E-04 -0.3956367E+04  0.3233910E+03 -0.1219443E+02  0.1795125E+12              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3234000E+03  0.2080056E-04 -0.2705579E+04  0.2736488E+03 -0.1149231E+02  0.1795125E+12              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3276000E+03  0.1918299E-04 -0.1657495E+04  0.2271765E+03 -0.1063736E+02  0.1795125E+12              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3318000E+03  0.1740253E-04 -0.7970413E+03  0.1844989E+03 -0.9685283E+01  0.1795125E+12              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03  0.1554376E-04 -0.1074305E+03  0.1459270E+03 -0.8682293E+01  0.1795125E+12              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3402000E+03  0.1367443E-04  0.4290254E+03  0.1115958E+03 -0.7665892E+01  0.1795125E+12              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3444000E+03  0.1184726E-04  0.8302518E+03  0.8149958E+02 -0.6665659E+01  0.1795125E+12              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3486000E+03  0.1010167E-04  0.1113890E+04  0.5552310E+02 -0.5704096E+01  0.1795125E+12              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3528000E+03  0.8465547E-05  0.1296899E+04  0.3346978E+02 -0.4797483E+01  0.1795125E+12              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3570000E+03  0.6956861E-05  0.1395272E+04  0.1508599E+02 -0.3956703E+01  0.1795125E+12              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3612000E+03  0.5585282E-05  0.1423838E+04  0.8202949E-01 -0.3188039E+01  0.1795125E+12              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3654000E+03  0.4353619E-05  0.1396156E+04 -0.1185010E+02 -0.2493929E+01  0.1795125E+12              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3696000E+03  0.3259150E-05  0.1324471E+04 -0.2102203E+02 -0.1873656E+01  0.1795125E+12              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3738000E+03  0.2294833E-05  0.1219725E+04 -0.2773709E+02 -0.1323992E+01  0.1795125E+12              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03  0.1450373E-05  0.1091615E+04 -0.3228099E+02 -0.8397679E+00  0.1795125E+12              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3822000E+03  0.7131815E-06  0.9486838E+03 -0.3491474E+02 -0.4144022E+00  0.1795125E+12              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3864000E+03  0.6921386E-07  0.7984352E+03 -0.3586974E+02 -0.4036029E-01  0.1795125E+12              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3906000E+03 -0.4962946E-06  0.6474687E+03 -0.3534460E+02  0.2904269E+00  0.1795125E+12              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3948000E+03 -0.9981788E-06  0.5016206E+03 -0.3350371E+02  0.5861902E+00  0.1795125E+12              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3990000E+03 -0.1450771E-05  0.3661091E+03 -0.3047724E+02  0.8549859E+00  0.1795125E+12              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4032000E+03 -0.1867386E-05  0.2456769E+03 -0.2636256E+02  0.1104387E+01  0.1795125E+12              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4074000E+03 -0.2259860E-05  0.1447243E+03 -0.2122683E+02  0.1341197E+01  0.1795125E+12              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4116000E+03 -0.2638113E-05  0.6742937E+02 -0.1511084E+02  0.1571177E+01  0.1795125E+12              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4158000E+03 -0.3009739E-05  0.1784949E+02 -0.8033927E+01  0.1798783E+01  0.1795125E+12              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03 -0.3379612E-05  0.0000000E+00  0.0000000E+00  0.2026897E+01  0.1795125E+12              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for LRFD load case 2
  0.0000000E+00  0.3047356E-01  0.1440000E+06  0.4800000E+04  0.0000000E+00  0.1793726E+12              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+01  0.2911417E-01  0.1643217E+06  0.4798336E+04 -0.1093515E+02  0.1793726E+12              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+01  0.2777094E-01  0.1845222E+06  0.4740211E+04 -0.2088629E+02  0.1793726E+12              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+02  0.2644586E-01  0.2043529E+06  0.4633640E+04 -0.2986171E+02  0.1793726E+12              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+02  0.2514087E-01  0.2236552E+06  0.4491388E+04 -0.3787754E+02  0.1793726E+12              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+02  0.2385788E-01  0.2422876E+06  0.4317438E+04 -0.4495561E+02  0.1793671E+12              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+02  0.2259872E-01  0.2601251E+06  0.4115675E+04 -0.5112215E+02  0.1793624E+12              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+02  0.2136514E-01  0.2770587E+06  0.3889864E+04 -0.5640698E+02  0.1793585E+12              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+02  0.2015881E-01  0.2929951E+06  0.3643639E+04 -0.6084297E+02  0.1793552E+12              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+02  0.1898129E-01  0.3078560E+06  0.3380491E+04 -0.6446557E+02  0.1793525E+12              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.1783406E-01  0.3215772E+06  0.3103757E+04 -0.6731249E+02  0.1793502E+12              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+02  0.1671845E-01  0.3341086E+06  0.2816612E+04 -0.6942335E+02  0.1793483E+12              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+02  0.1563571E-01  0.3454126E+06  0.2522060E+04 -0.7083940E+02  0.1793466E+12              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+02  0.1458694E-01  0.3554644E+06  0.2222931E+04 -0.7160325E+02  0.1793453E+12              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+02  0.1357313E-01  0.3642503E+06  0.1921871E+04 -0.7175858E+02  0.1793442E+12              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+02  0.1259515E-01  0.3717674E+06  0.1621343E+04 -0.7134989E+02  0.1793432E+12              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6720000E+02  0.1165373E-01  0.3780231E+06  0.1323622E+04 -0.7042224E+02  0.1793425E+12              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7140000E+02  0.1074950E-01  0.3830335E+06  0.1030791E+04 -0.6902102E+02  0.1793419E+12              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7560000E+02  0.9882941E-02  0.3868234E+06  0.7447439E+03 -0.6719170E+02  0.1793415E+12              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7980000E+02  0.9054431E-02  0.3894250E+06  0.4671780E+03 -0.6498258E+02  0.1793412E+12              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.8264225E-02  0.3908772E+06  0.1995837E+03 -0.6244328E+02  0.1793410E+12              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8820000E+02  0.7512465E-02  0.3912248E+06 -0.5672597E+02 -0.5960893E+02  0.1793410E+12              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9240000E+02  0.6799187E-02  0.3905179E+06 -0.3006051E+03 -0.5652401E+02  0.1793411E+12              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9660000E+02  0.6124320E-02  0.3888108E+06 -0.5310928E+03 -0.5323203E+02  0.1793413E+12              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1008000E+03  0.5487696E-02  0.3861616E+06 -0.7474085E+03 -0.4977542E+02  0.1793416E+12              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1050000E+03  0.4889055E-02  0.3826314E+06 -0.9489472E+03 -0.4619542E+02  0.1793420E+12              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1092000E+03  0.4328050E-02  0.3782832E+06 -0.1135275E+04 -0.4253192E+02  0.1793425E+12              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1134000E+03  0.3804252E-02  0.3731819E+06 -0.1306121E+04 -0.3882346E+02  0.1793431E+12              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1176000E+03  0.3317160E-02  0.3673927E+06 -0.1461375E+04 -0.3510706E+02  0.1793438E+12              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1218000E+03  0.2866204E-02  0.3609814E+06 -0.1601078E+04 -0.3141822E+02  0.1793446E+12              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.2450754E-02  0.3540130E+06 -0.1725417E+04 -0.2779088E+02  0.1793455E+12              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1302000E+03  0.2070124E-02  0.3465515E+06 -0.1834718E+04 -0.2425732E+02  0.1793465E+12              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1344000E+03  0.1723579E-02  0.3386595E+06 -0.1929440E+04 -0.2084819E+02  0.1793476E+12              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1386000E+03  0.1410344E-02  0.3303970E+06 -0.2010165E+04 -0.1759251E+02  0.1793488E+12              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1428000E+03  0.1129605E-02  0.3218216E+06 -0.2077597E+04 -0.1451763E+02  0.1793502E+12              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1470000E+03  0.8805193E-03  0.3129876E+06 -0.2588607E+04 -0.2288205E+03  0.1793516E+12              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1512000E+03  0.6622170E-03  0.3001147E+06 -0.3523898E+04 -0.2165562E+03  0.1793539E+12              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1554000E+03  0.4734319E-03  0.2834194E+06 -0.4334388E+04 -0.1693914E+03  0.1793572E+12              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1596000E+03  0.3125215E-03  0.2637338E+06 -0.4928671E+04 -0.1136003E+03  0.1793615E+12              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1638000E+03  0.1775490E-03  0.2420423E+06 -0.5304900E+04 -0.6555630E+02  0.1793672E+12              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.6638027E-04  0.2191924E+06 -0.5494842E+04 -0.2489229E+02  0.1793726E+12              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1722000E+03 -0.2323243E-04  0.1959017E+06 -0.5528537E+04  0.8846756E+01  0.1793726E+12              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1764000E+03 -0.9357962E-04  0.1727654E+06 -0.5433981E+04  0.3618014E+02  0.1793726E+12              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1806000E+03 -0.1469366E-03  0.1502661E+06 -0.5236894E+04  0.5767074E+02  0.1793726E+12              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1848000E+03 -0.1855160E-03  0.1287829E+06 -0.4960582E+04  0.7390641E+02  0.1793726E+12              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1890000E+03 -0.2114305E-03  0.1086024E+06 -0.4625863E+04  0.8548377E+02  0.1793726E+12              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1932000E+03 -0.2266647E-03  0.8992894E+05 -0.4251059E+04  0.9299434E+02  0.1793726E+12              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1974000E+03 -0.2330551E-03  0.7289521E+05 -0.3852043E+04  0.9701307E+02  0.1793726E+12              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2016000E+03 -0.2322768E-03  0.5757223E+05 -0.3442329E+04  0.9808898E+02  0.1793726E+12              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2058000E+03 -0.2258366E-03  0.4397907E+05 -0.3033192E+04  0.9673788E+02  0.1793726E+12              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03 -0.2150715E-03  0.3209203E+05 -0.2633825E+04  0.9343698E+02  0.1793726E+12              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2142000E+03 -0.2011503E-03  0.2185297E+05 -0.2251503E+04  0.8862121E+02  0.1793726E+12              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2184000E+03 -0.1850800E-03  0.1317701E+05 -0.1891768E+04  0.8268102E+02  0.1793726E+12              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2226000E+03 -0.1677139E-03  0.5959437E+04 -0.1558619E+04  0.7596157E+02  0.1793726E+12              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2268000E+03 -0.1497617E-03  0.8178280E+02 -0.1254697E+04  0.6876297E+02  0.1793726E+12              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2310000E+03 -0.1318015E-03 -0.4582894E+04 -0.9814780E+03  0.6134149E+02  0.1793726E+12              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2352000E+03 -0.1142919E-03 -0.8165470E+04 -0.7394466E+03  0.5391159E+02  0.1793726E+12              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2394000E+03 -0.9758541E-04 -0.1079698E+05 -0.5282706E+03  0.4664843E+02  0.1793726E+12              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2436000E+03 -0.8194069E-04 -0.1260553E+05 -0.3469578E+03  0.3969095E+02  0.1793726E+12              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2478000E+03 -0.6753563E-04 -0.1371383E+05 -0.1940021E+03  0.3314512E+02  0.1793726E+12              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.5447923E-04 -0.1423735E+05 -0.6751373E+02  0.2708744E+02  0.1793726E+12              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2562000E+03 -0.4282297E-04 -0.1428292E+05  0.3466385E+02  0.2156855E+02  0.1793726E+12              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2604000E+03 -0.3257133E-04 -0.1394792E+05  0.1148528E+03  0.1661667E+02  0.1793726E+12              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2646000E+03 -0.2369136E-04 -0.1331969E+05  0.1754542E+03  0.1224112E+02  0.1793726E+12              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2688000E+03 -0.1612130E-04 -0.1247542E+05  0.2188752E+03  0.8435538E+01  0.1793726E+12              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2730000E+03 -0.9778096E-05 -0.1148225E+05  0.2474415E+03  0.5167490E+01  0.1793726E+12              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2772000E+03 -0.4564092E-05 -0.1039784E+05  0.2633775E+03  0.2421080E+01  0.1793726E+12              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2814000E+03 -0.3726411E-06 -0.9270635E+04  0.2688785E+03  0.1984134E+00  0.1793726E+12              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2856000E+03  0.2907110E-05 -0.8139857E+04  0.2660324E+03 -0.1553688E+01  0.1793726E+12              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2898000E+03  0.5386366E-05 -0.7036423E+04  0.2567018E+03 -0.2889456E+01  0.1793726E+12              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03  0.7173640E-05 -0.5983904E+04  0.2425226E+03 -0.3862550E+01  0.1793726E+12              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2982000E+03  0.8372441E-05 -0.4999473E+04  0.2249092E+03 -0.4524777E+01  0.1793726E+12              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3024000E+03  0.9079579E-05 -0.4094819E+04  0.2050644E+03 -0.4925130E+01  0.1793726E+12              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3066000E+03  0.9384022E-05 -0.3277013E+04  0.1839925E+03 -0.5109098E+01  0.1793726E+12              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3108000E+03  0.9366194E-05 -0.2549305E+04  0.1625151E+03 -0.5118209E+01  0.1793726E+12              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3150000E+03  0.9097660E-05 -0.1911863E+04  0.1412884E+03 -0.4989772E+01  0.1793726E+12              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3192000E+03  0.8641109E-05 -0.1362425E+04  0.1208206E+03 -0.4756778E+01  0.1793726E+12              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3234000E+03  0.8050573E-05 -0.8968856E+03  0.1014907E+03 -0.4447943E+01  0.1793726E+12              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3276000E+03  0.7371834E-05 -0.5098011E+03  0.8356559E+02 -0.4087836E+01  0.1793726E+12              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3318000E+03  0.6642961E-05 -0.1948221E+03  0.6721722E+02 -0.3697103E+01  0.1793726E+12              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03  0.5894928E-05  0.5494166E+02  0.5253856E+02 -0.3292735E+01  0.1793726E+12              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3402000E+03  0.5152298E-05  0.2466211E+03  0.3955821E+02 -0.2888381E+01  0.1793726E+12              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3444000E+03  0.4433922E-05  0.3873475E+03  0.2825381E+02 -0.2494670E+01  0.1793726E+12              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3486000E+03  0.3753638E-05  0.4840650E+03  0.1856392E+02 -0.2119561E+01  0.1793726E+12              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3528000E+03  0.3120959E-05  0.5433895E+03  0.1039864E+02 -0.1768669E+01  0.1793726E+12              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3570000E+03  0.2541718E-05  0.5715105E+03  0.3648680E+01 -0.1445598E+01  0.1793726E+12              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3612000E+03  0.2018681E-05  0.5741266E+03 -0.1806798E+01 -0.1152249E+01  0.1793726E+12              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3654000E+03  0.1552105E-05  0.5564126E+03 -0.6093648E+01 -0.8891086E+00  0.1793726E+12              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3696000E+03  0.1140249E-05  0.5230102E+03 -0.9337366E+01 -0.6555188E+00  0.1793726E+12              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3738000E+03  0.7798265E-06  0.4780405E+03 -0.1165878E+02 -0.4499168E+00  0.1793726E+12              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03  0.4664160E-06  0.4251304E+03 -0.1317072E+02 -0.2700556E+00  0.1793726E+12              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3822000E+03  0.1948140E-06  0.3674532E+03 -0.1397556E+02 -0.1131989E+00  0.1793726E+12              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3864000E+03 -0.4065159E-07  0.3077763E+03 -0.1416349E+02  0.2370493E-01  0.1793726E+12              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3906000E+03 -0.2458496E-06  0.2485151E+03 -0.1381159E+02  0.1438689E+00  0.1793726E+12              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3948000E+03 -0.4266080E-06  0.1917898E+03 -0.1298335E+02  0.2505297E+00  0.1793726E+12              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3990000E+03 -0.5885052E-06  0.1394824E+03 -0.1172891E+02  0.3468251E+00  0.1793726E+12              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4032000E+03 -0.7366854E-06  0.9329180E+02 -0.1008564E+02  0.4356815E+00  0.1793726E+12              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4074000E+03 -0.8756910E-06  0.5478594E+02 -0.8079318E+01  0.5197109E+00  0.1793726E+12              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4116000E+03 -0.1009309E-05  0.2544734E+02 -0.5725589E+01  0.6011127E+00  0.1793726E+12              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4158000E+03 -0.1140424E-05  0.6712169E+01 -0.3031936E+01  0.6815789E+00  0.1793726E+12              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03 -0.1270879E-05  0.0000000E+00  0.0000000E+00  0.7622002E+00  0.1793726E+12              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for LRFD load case 3
  0.4250000E+04  0.2090122E-01  0.2536951E+06  0.4250000E+04 -0.2000855E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.1090000E+05  0.8696105E-01  0.1170022E+07 -0.1387024E+05 -0.9859372E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.4800000E+04  0.3047356E-01  0.3912248E+06 -0.5528537E+04 -0.3253498E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
