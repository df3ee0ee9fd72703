    3    1    0                                                                                         Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3e : Number of axial thrusts for elastic section
  150            0.0000000E+00  0.0000000E+00                                                           Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section
  0.1590432E+10  0.1590432E+09  0.1000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.3180864E+10  0.1590432E+09  0.2000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.4771296E+10  0.1590432E+09  0.3000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.6361728E+10  0.1590432E+09  0.4000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.7952160E+10  0.1590432E+09  0.5000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.9542592E+10  0.1590432E+09  0.6000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.1113302E+11  0.1590432E+09  0.7000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.1272346E+11  0.1590432E+09  0.8000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.1431389E+11  0.1590432E+09  0.9000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.1590432E+11  0.1590432E+09  0.1000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.1749475E+11  0.1590432E+09  0.1100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.1908518E+11  0.1590432E+09  0.1200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.2067562E+11  0.1590432E+09  0.1300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.2226605E+11  0.1590432E+09  0.1400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.2385648E+11  0.1590432E+09  0.1500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.2544691E+11  0.1590432E+09  0.1600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.2703734E+11  0.1590432E+09  0.1700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.2862778E+11  0.1590432E+09  0.1800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.3021821E+11  0.1590432E+09  0.1900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.3180864E+11  0.1590432E+09  0.2000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.3339907E+11  0.1590432E+09  0.2100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.3498950E+11  0.1590432E+09  0.2200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.3657994E+11  0.1590432E+09  0.2300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.3817037E+11  0.1590432E+09  0.2400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.3976080E+11  0.1590432E+09  0.2500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.4135123E+11  0.1590432E+09  0.2600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.4294166E+11  0.1590432E+09  0.2700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.4453210E+11  0.1590432E+09  0.2800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.4612253E+11  0.1590432E+09  0.2900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.4771296E+11  0.1590432E+09  0.3000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.4930339E+11  0.1590432E+09  0.3100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.5089382E+11  0.1590432E+09  0.3200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.5248426E+11  0.1590432E+09  0.3300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.5407469E+11  0.1590432E+09  0.3400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.5566512E+11  0.1590432E+09  0.3500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.5725555E+11  0.1590432E+09  0.3600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.5884598E+11  0.1590432E+09  0.3700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.6043642E+11  0.1590432E+09  0.3800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.6202685E+11  0.1590432E+09  0.3900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.6361728E+11  0.1590432E+09  0.4000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.6520771E+11  0.1590432E+09  0.4100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.6679814E+11  0.1590432E+09  0.4200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.6838858E+11  0.1590432E+09  0.4300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.6997901E+11  0.1590432E+09  0.4400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.7156944E+11  0.1590432E+09  0.4500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.7315987E+11  0.1590432E+09  0.4600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.7475030E+11  0.1590432E+09  0.4700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.7634074E+11  0.1590432E+09  0.4800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.7793117E+11  0.1590432E+09  0.4900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.7952160E+11  0.1590432E+09  0.5000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.8111203E+11  0.1590432E+09  0.5100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.8270246E+11  0.1590432E+09  0.5200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.8429290E+11  0.1590432E+09  0.5300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.8588333E+11  0.1590432E+09  0.5400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.8747376E+11  0.1590432E+09  0.5500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.8906419E+11  0.1590432E+09  0.5600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.9065462E+11  0.1590432E+09  0.5700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.9224506E+11  0.1590432E+09  0.5800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.9383549E+11  0.1590432E+09  0.5900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.9542592E+11  0.1590432E+09  0.6000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.9701635E+11  0.1590432E+09  0.6100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.9860678E+11  0.1590432E+09  0.6200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.1001972E+12  0.1590432E+09  0.6300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.1017876E+12  0.1590432E+09  0.6400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.1033781E+12  0.1590432E+09  0.6500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.1049685E+12  0.1590432E+09  0.6600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.1065589E+12  0.1590432E+09  0.6700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.1081494E+12  0.1590432E+09  0.6800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.1097398E+12  0.1590432E+09  0.6900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.1113302E+12  0.1590432E+09  0.7000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.1129207E+12  0.1590432E+09  0.7100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.1145111E+12  0.1590432E+09  0.7200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.1161015E+12  0.1590432E+09  0.7300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.1176920E+12  0.1590432E+09  0.7400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.1192824E+12  0.1590432E+09  0.7500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.1208728E+12  0.1590432E+09  0.7600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.1224633E+12  0.1590432E+09  0.7700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.1240537E+12  0.1590432E+09  0.7800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.1256441E+12  0.1590432E+09  0.7900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.1272346E+12  0.1590432E+09  0.8000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.1288250E+12  0.1590432E+09  0.8100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.1304154E+12  0.1590432E+09  0.8200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.1320059E+12  0.1590432E+09  0.8300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.1335963E+12  0.1590432E+09  0.8400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.1351867E+12  0.1590432E+09  0.8500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.1367772E+12  0.1590432E+09  0.8600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.1383676E+12  0.1590432E+09  0.8700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.1399580E+12  0.1590432E+09  0.8800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.1415484E+12  0.1590432E+09  0.8900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.1431389E+12  0.1590432E+09  0.9000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.1447293E+12  0.1590432E+09  0.9100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.1463197E+12  0.1590432E+09  0.9200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.1479102E+12  0.1590432E+09  0.9300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.1495006E+12  0.1590432E+09  0.9400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.1510910E+12  0.1590432E+09  0.9500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.1526815E+12  0.1590432E+09  0.9600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.1542719E+12  0.1590432E+09  0.9700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.1558623E+12  0.1590432E+09  0.9800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.1574528E+12  0.1590432E+09  0.9900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.1590432E+12  0.1590432E+09  0.1000000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.1606336E+12  0.1590432E+09  0.1010000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.1622241E+12  0.1590432E+09  0.1020000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.1638145E+12  0.1590432E+09  0.1030000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.1654049E+12  0.1590432E+09  0.1040000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.1669954E+12  0.1590432E+09  0.1050000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.1685858E+12  0.1590432E+09  0.1060000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.1701762E+12  0.1590432E+09  0.1070000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.1717667E+12  0.1590432E+09  0.1080000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.1733571E+12  0.1590432E+09  0.1090000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.1749475E+12  0.1590432E+09  0.1100000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.1765380E+12  0.1590432E+09  0.1110000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.1781284E+12  0.1590432E+09  0.1120000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.1797188E+12  0.1590432E+09  0.1130000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.1813092E+12  0.1590432E+09  0.1140000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.1828997E+12  0.1590432E+09  0.1150000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.1844901E+12  0.1590432E+09  0.1160000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.1860805E+12  0.1590432E+09  0.1170000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.1876710E+12  0.1590432E+09  0.1180000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.1892614E+12  0.1590432E+09  0.1190000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.1908518E+12  0.1590432E+09  0.1200000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.1924423E+12  0.1590432E+09  0.1210000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.1940327E+12  0.1590432E+09  0.1220000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.1956231E+12  0.1590432E+09  0.1230000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.1972136E+12  0.1590432E+09  0.1240000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.1988040E+12  0.1590432E+09  0.1250000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.2003944E+12  0.1590432E+09  0.1260000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.2019849E+12  0.1590432E+09  0.1270000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.2035753E+12  0.1590432E+09  0.1280000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.2051657E+12  0.1590432E+09  0.1290000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.2067562E+12  0.1590432E+09  0.1300000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.2083466E+12  0.1590432E+09  0.1310000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.2099370E+12  0.1590432E+09  0.1320000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.2115275E+12  0.1590432E+09  0.1330000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.2131179E+12  0.1590432E+09  0.1340000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.2147083E+12  0.1590432E+09  0.1350000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.2162988E+12  0.1590432E+09  0.1360000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.2178892E+12  0.1590432E+09  0.1370000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.2194796E+12  0.1590432E+09  0.1380000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.2210700E+12  0.1590432E+09  0.1390000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.2226605E+12  0.1590432E+09  0.1400000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.2242509E+12  0.1590432E+09  0.1410000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.2258413E+12  0.1590432E+09  0.1420000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.2274318E+12  0.1590432E+09  0.1430000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.2290222E+12  0.1590432E+09  0.1440000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.2306126E+12  0.1590432E+09  0.1450000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.2322031E+12  0.1590432E+09  0.1460000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.2337935E+12  0.1590432E+09  0.1470000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.2353839E+12  0.1590432E+09  0.1480000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.2369744E+12  0.1590432E+09  0.1490000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.2385648E+12  0.1590432E+09  0.1500000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=150
    3                                                                                                   Line 6 : number of output p-y curves
  0.3600000E+02   17                                                                                    Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.1777778E-02  0.3458333E+02                                                                          Line 8(2): y(in), p(lb/in), for soft clay
  0.1422222E-01  0.6916667E+02                                                                          Line 8(3): y(in), p(lb/in), for soft clay
  0.4800000E-01  0.1037500E+03                                                                          Line 8(4): y(in), p(lb/in), for soft clay
  0.1137778E+00  0.1383333E+03                                                                          Line 8(5): y(in), p(lb/in), for soft clay
  0.2222222E+00  0.1729167E+03                                                                          Line 8(6): y(in), p(lb/in), for soft clay
  0.3840000E+00  0.2075000E+03                                                                          Line 8(7): y(in), p(lb/in), for soft clay
  0.6097778E+00  0.2420833E+03                                                                          Line 8(8): y(in), p(lb/in), for soft clay
  0.9102222E+00  0.2766667E+03                                                                          Line 8(9): y(in), p(lb/in), for soft clay
  0.1296000E+01  0.3112500E+03                                                                          Line 8(10): y(in), p(lb/in), for soft clay
  0.1777778E+01  0.3458333E+03                                                                          Line 8(11): y(in), p(lb/in), for soft clay
  0.2366222E+01  0.3804167E+03                                                                          Line 8(12): y(in), p(lb/in), for soft clay
  0.3072000E+01  0.4150000E+03                                                                          Line 8(13): y(in), p(lb/in), for soft clay
  0.3905778E+01  0.4495833E+03                                                                          Line 8(14): y(in), p(lb/in), for soft clay
  0.4878222E+01  0.4841667E+03                                                                          Line 8(15): y(in), p(lb/in), for soft clay
  0.6000000E+01  0.5187500E+03                                                                          Line 8(16): y(in), p(lb/in), for soft clay
  0.6375000E+01  0.5187500E+03                                                                          Line 8(17): y(in), p(lb/in), for soft clay
  0.1800000E+03   17                                                                                    Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for Piedmont residual soil
  0.3000000E-01  0.4455000E+03                                                                          Line 8(2): y(in), p(lb/in), for Piedmont residual soil
  0.1082143E+00  0.1161162E+04                                                                          Line 8(3): y(in), p(lb/in), for Piedmont residual soil
  0.1864286E+00  0.1674780E+04                                                                          Line 8(4): y(in), p(lb/in), for Piedmont residual soil
  0.2646429E+00  0.2079690E+04                                                                          Line 8(5): y(in), p(lb/in), for Piedmont residual soil
  0.3428571E+00  0.2409249E+04                                                                          Line 8(6): y(in), p(lb/in), for Piedmont residual soil
  0.4210714E+00  0.2681003E+04                                                                          Line 8(7): y(in), p(lb/in), for Piedmont residual soil
  0.4992857E+00  0.2905830E+04                                                                          Line 8(8): y(in), p(lb/in), for Piedmont residual soil
  0.5775000E+00  0.3091149E+04                                                                          Line 8(9): y(in), p(lb/in), for Piedmont residual soil
  0.6557143E+00  0.3242345E+04                                                                          Line 8(10): y(in), p(lb/in), for Piedmont residual soil
  0.7339286E+00  0.3363511E+04                                                                          Line 8(11): y(in), p(lb/in), for Piedmont residual soil
  0.8121429E+00  0.3457860E+04                                                                          Line 8(12): y(in), p(lb/in), for Piedmont residual soil
  0.8903571E+00  0.3527982E+04                                                                          Line 8(13): y(in), p(lb/in), for Piedmont residual soil
  0.9685714E+00  0.3576011E+04                                                                          Line 8(14): y(in), p(lb/in), for Piedmont residual soil
  0.1046786E+01  0.3603736E+04                                                                          Line 8(15): y(in), p(lb/in), for Piedmont residual soil
  0.1125000E+01  0.3613909E+04                                                                          Line 8(16): y(in), p(lb/in), for Piedmont residual soil
  0.1181250E+01  0.3613909E+04                                                                          Line 8(17): y(in), p(lb/in), for Piedmont residual soil
  0.4800000E+03   17                                                                                    Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. 3
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for cemented c-phi
  0.2073731E+00  0.5872805E+05                                                                          Line 8(2): y(in), p(lb/in), for cemented c-phi
  0.2298828E+00  0.6067201E+05                                                                          Line 8(3): y(in), p(lb/in), for cemented c-phi
  0.2523926E+00  0.6248978E+05                                                                          Line 8(4): y(in), p(lb/in), for cemented c-phi
  0.2749024E+00  0.6419979E+05                                                                          Line 8(5): y(in), p(lb/in), for cemented c-phi
  0.2974121E+00  0.6581652E+05                                                                          Line 8(6): y(in), p(lb/in), for cemented c-phi
  0.3199219E+00  0.6735159E+05                                                                          Line 8(7): y(in), p(lb/in), for cemented c-phi
  0.3424316E+00  0.6881445E+05                                                                          Line 8(8): y(in), p(lb/in), for cemented c-phi
  0.3649414E+00  0.7021293E+05                                                                          Line 8(9): y(in), p(lb/in), for cemented c-phi
  0.3874512E+00  0.7155359E+05                                                                          Line 8(10): y(in), p(lb/in), for cemented c-phi
  0.4099609E+00  0.7284198E+05                                                                          Line 8(11): y(in), p(lb/in), for cemented c-phi
  0.4324707E+00  0.7408285E+05                                                                          Line 8(12): y(in), p(lb/in), for cemented c-phi
  0.4549805E+00  0.7528030E+05                                                                          Line 8(13): y(in), p(lb/in), for cemented c-phi
  0.4774902E+00  0.7643788E+05                                                                          Line 8(14): y(in), p(lb/in), for cemented c-phi
  0.5000000E+00  0.7755872E+05                                                                          Line 8(15): y(in), p(lb/in), for cemented c-phi
  0.1125000E+01  0.4692195E+05                                                                          Line 8(16): y(in), p(lb/in), for cemented c-phi
  0.1181250E+01  0.4692195E+05                                                                          Line 8(17): y(in), p(lb/in), for cemented c-phi
    2  101    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.2033125E+00 -0.1226204E-06  0.3000000E+05 -0.1011242E+03  0.1590432E+12              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.1921571E+00  0.1781798E+06  0.2936781E+05 -0.1096048E+03  0.1590432E+12              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.1810421E+00  0.3524138E+06  0.2868552E+05 -0.1178268E+03  0.1590432E+12              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.1700068E+00  0.5224060E+06  0.2795477E+05 -0.1257563E+03  0.1590432E+12              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.1590897E+00  0.6878710E+06  0.2717742E+05 -0.1333586E+03  0.1590432E+12              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.1483284E+00  0.8485351E+06  0.2635555E+05 -0.1405985E+03  0.1590432E+12              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.1377591E+00  0.1004138E+07  0.2549144E+05 -0.1474400E+03  0.1590432E+12              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.1274171E+00  0.1154432E+07  0.2458758E+05 -0.1538464E+03  0.1590432E+12              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.1173365E+00  0.1299189E+07  0.2364670E+05 -0.1597804E+03  0.1590432E+12              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.1075499E+00  0.1438193E+07  0.2267174E+05 -0.1652045E+03  0.1590432E+12              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.9808881E-01  0.1571249E+07  0.2166589E+05 -0.1700808E+03  0.1590432E+12              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.8898341E-01  0.1698183E+07  0.2063253E+05 -0.1743714E+03  0.1590432E+12              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.8026240E-01  0.1818840E+07  0.1785761E+05 -0.7506005E+03  0.1590432E+12              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.7195309E-01  0.1912475E+07  0.1349765E+05 -0.7027210E+03  0.1590432E+12              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.6407668E-01  0.1980812E+07  0.9427534E+04 -0.6539841E+03  0.1590432E+12              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.5664863E-01  0.2025605E+07  0.5651593E+04 -0.6046629E+03  0.1590432E+12              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.4967908E-01  0.2048631E+07  0.2172524E+04 -0.5550269E+03  0.1590432E+12              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.4317325E-01  0.2051675E+07 -0.1008571E+04 -0.5053380E+03  0.1590432E+12              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.3713182E-01  0.2036528E+07 -0.3892125E+04 -0.4558466E+03  0.1590432E+12              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.3155137E-01  0.2004970E+07 -0.6480030E+04 -0.4067884E+03  0.1590432E+12              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.2642474E-01  0.1958767E+07 -0.8746815E+04 -0.3488066E+03  0.1590432E+12              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.2174150E-01  0.1900008E+07 -0.1066496E+05 -0.2905751E+03  0.1590432E+12              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.1748832E-01  0.1830788E+07 -0.1224654E+05 -0.2366170E+03  0.1590432E+12              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.1364956E-01  0.1753050E+07 -0.1351718E+05 -0.1869307E+03  0.1590432E+12              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.1020760E-01  0.1668582E+07 -0.1450240E+05 -0.1414773E+03  0.1590432E+12              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.7143330E-02  0.1579021E+07 -0.1522739E+05 -0.1001852E+03  0.1590432E+12              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.4436478E-02  0.1485853E+07 -0.1571681E+05 -0.6295362E+02  0.1590432E+12              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.2065954E-02  0.1390419E+07 -0.1599464E+05 -0.2965677E+02  0.1590432E+12              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.1015672E-04  0.1293917E+07 -0.1608405E+05 -0.1474756E+00  0.1590432E+12              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03 -0.1752758E-02  0.1197411E+07 -0.1600728E+05  0.2573925E+02  0.1590432E+12              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03 -0.3244634E-02  0.1101830E+07 -0.1578551E+05  0.4818282E+02  0.1590432E+12              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03 -0.4487107E-02  0.1007984E+07 -0.1543884E+05  0.6737392E+02  0.1590432E+12              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03 -0.5501419E-02  0.9165641E+06 -0.1498618E+05  0.8351155E+02  0.1590432E+12              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03 -0.6308264E-02  0.8281502E+06 -0.1444525E+05  0.9680031E+02  0.1590432E+12              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03 -0.6927654E-02  0.7432211E+06 -0.1383250E+05  0.1074479E+03  0.1590432E+12              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03 -0.7378813E-02  0.6621602E+06 -0.1316317E+05  0.1156629E+03  0.1590432E+12              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03 -0.7680090E-02  0.5852631E+06 -0.1245122E+05  0.1216526E+03  0.1590432E+12              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03 -0.7848890E-02  0.5127455E+06 -0.1170940E+05  0.1256215E+03  0.1590432E+12              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03 -0.7901629E-02  0.4447502E+06 -0.1094923E+05  0.1277693E+03  0.1590432E+12              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03 -0.7853697E-02  0.3813547E+06 -0.1018105E+05  0.1282901E+03  0.1590432E+12              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03 -0.7719444E-02  0.3225776E+06 -0.9414068E+04  0.1273708E+03  0.1590432E+12              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03 -0.7512174E-02  0.2683859E+06 -0.8656384E+04  0.1251904E+03  0.1590432E+12              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.7244154E-02  0.2187010E+06 -0.7915056E+04  0.1219191E+03  0.1590432E+12              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03 -0.6926630E-02  0.1734052E+06 -0.7196144E+04  0.1177181E+03  0.1590432E+12              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03 -0.6569855E-02  0.1323473E+06 -0.6504774E+04  0.1127387E+03  0.1590432E+12              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03 -0.6183124E-02  0.9534795E+05 -0.5845190E+04  0.1071226E+03  0.1590432E+12              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03 -0.5774809E-02  0.6220502E+05 -0.5220818E+04  0.1010014E+03  0.1590432E+12              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03 -0.5352415E-02  0.3269813E+05 -0.4634323E+04  0.9449688E+02  0.1590432E+12              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.4922619E-02  0.6593141E+04 -0.4087669E+04  0.8772107E+02  0.1590432E+12              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03 -0.4491331E-02 -0.1635389E+05 -0.3582176E+04  0.8077658E+02  0.1590432E+12              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03 -0.4063744E-02 -0.3639297E+05 -0.3118576E+04  0.7375695E+02  0.1590432E+12              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03 -0.3644395E-02 -0.5377680E+05 -0.2697063E+04  0.6674710E+02  0.1590432E+12              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03 -0.3237219E-02 -0.6875773E+05 -0.2317351E+04  0.5982381E+02  0.1590432E+12              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03 -0.2845606E-02 -0.8158501E+05 -0.1978710E+04  0.5305633E+02  0.1590432E+12              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03 -0.2472461E-02 -0.9250226E+05 -0.1680020E+04  0.4650698E+02  0.1590432E+12              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03 -0.2120253E-02 -0.1017453E+06 -0.1419804E+04  0.4023180E+02  0.1590432E+12              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03 -0.1791076E-02 -0.1095399E+06 -0.1196265E+04  0.3428120E+02  0.1590432E+12              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03 -0.1486694E-02 -0.1161004E+06 -0.1007320E+04  0.2870062E+02  0.1590432E+12              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03 -0.1208591E-02 -0.1216277E+06 -0.8506238E+03  0.2353127E+02  0.1590432E+12              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03 -0.9580196E-03 -0.1263079E+06 -0.7235979E+03  0.1881071E+02  0.1590432E+12              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.7360382E-03 -0.1303109E+06 -0.1981622E+03  0.1563345E+03  0.1590432E+12              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03 -0.5435531E-03 -0.1286859E+06  0.6229660E+03  0.1173749E+03  0.1590432E+12              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03 -0.3801966E-03 -0.1228353E+06  0.1225427E+04  0.8344554E+02  0.1590432E+12              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03 -0.2446442E-03 -0.1139807E+06  0.1639445E+04  0.5456056E+02  0.1590432E+12              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03 -0.1348919E-03 -0.1031620E+06  0.1894810E+04  0.3056110E+02  0.1590432E+12              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03 -0.4849055E-04 -0.9124301E+05  0.2019967E+04  0.1115768E+02  0.1590432E+12              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03  0.1725757E-04 -0.7892237E+05  0.2041344E+04 -0.4032059E+01  0.1590432E+12              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03  0.6514133E-04 -0.6674689E+05  0.1982897E+04 -0.1545022E+02  0.1590432E+12              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03  0.9791669E-04 -0.5512761E+05  0.1865835E+04 -0.2357051E+02  0.1590432E+12              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03  0.1182137E-03 -0.4435687E+05  0.1708498E+04 -0.2887488E+02  0.1590432E+12              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03  0.1284704E-03 -0.3462563E+05  0.1526369E+04 -0.3183497E+02  0.1590432E+12              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03  0.1308895E-03 -0.2604045E+05  0.1332171E+04 -0.3289776E+02  0.1590432E+12              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03  0.1274142E-03 -0.1863958E+05  0.1136051E+04 -0.3247532E+02  0.1590432E+12              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03  0.1197197E-03 -0.1240783E+05  0.9458116E+03 -0.3093797E+02  0.1590432E+12              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03  0.1092167E-03 -0.7289842E+04  0.7671664E+03 -0.2861042E+02  0.1590432E+12              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03  0.9706367E-04 -0.3201831E+04  0.6040240E+03 -0.2577041E+02  0.1590432E+12              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03  0.8418586E-04 -0.4155472E+02  0.4587647E+03 -0.2264936E+02  0.1590432E+12              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03  0.7129863E-04  0.2303345E+04  0.3325128E+03 -0.1943458E+02  0.1590432E+12              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03  0.5893278E-04  0.3948599E+04  0.2253915E+03 -0.1627252E+02  0.1590432E+12              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03  0.4746071E-04  0.5008043E+04  0.1367554E+03 -0.1327286E+02  0.1590432E+12              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03  0.3712223E-04  0.5589664E+04  0.6539774E+02 -0.1051301E+02  0.1590432E+12              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03  0.2804898E-04  0.5792816E+04  0.9730404E+01 -0.8042765E+01  0.1590432E+12              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03  0.2028696E-04  0.5706428E+04 -0.3206459E+02 -0.5888900E+01  0.1590432E+12              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03  0.1381662E-04  0.5408041E+04 -0.6191009E+02 -0.4059598E+01  0.1590432E+12              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03  0.8570397E-05  0.4963507E+04 -0.8173436E+02 -0.2548493E+01  0.1590432E+12              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03  0.4447686E-05  0.4427228E+04 -0.9339477E+02 -0.1338309E+01  0.1590432E+12              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03  0.1327094E-05  0.3842770E+04 -0.9862176E+02 -0.4040206E+00  0.1590432E+12              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03 -0.9236725E-06  0.3243767E+04 -0.9898040E+02  0.2844727E+00  0.1590432E+12              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03 -0.2440201E-05  0.2655005E+04 -0.9584647E+02  0.7601714E+00  0.1590432E+12              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03 -0.3355760E-05  0.2093610E+04 -0.9039416E+02  0.1057266E+01  0.1590432E+12              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03 -0.3797422E-05  0.1570276E+04 -0.8051687E+02  0.2235163E+01  0.1590432E+12              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03 -0.3883647E-05  0.1127407E+04 -0.6687744E+02  0.2311314E+01  0.1590432E+12              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03 -0.3714679E-05  0.7677463E+03 -0.5323836E+02  0.2235048E+01  0.1590432E+12              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03 -0.3371929E-05  0.4885470E+03 -0.4038059E+02  0.2050875E+01  0.1590432E+12              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03 -0.2918595E-05  0.2831793E+03 -0.2884526E+02  0.1794236E+01  0.1590432E+12              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03 -0.2401162E-05  0.1424040E+03 -0.1898702E+02  0.1491842E+01  0.1590432E+12              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03 -0.1851496E-05  0.5533498E+02 -0.1102417E+02  0.1162443E+01  0.1590432E+12              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03 -0.1289304E-05  0.1011394E+02 -0.5083114E+01  0.8179085E+00  0.1590432E+12              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03 -0.7248226E-06 -0.5662384E+01 -0.1235728E+01  0.4645533E+00  0.1590432E+12              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03 -0.1616231E-06 -0.4714793E+01  0.4718654E+00  0.1046445E+00  0.1590432E+12              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03  0.4005091E-06  0.0000000E+00  0.0000000E+00 -0.2619330E+00  0.1590432E+12              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.4956252E+00 -0.9564394E-05  0.6000000E+05 -0.1360978E+03  0.1590432E+12              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.4698591E+00  0.3575502E+06  0.5914872E+05 -0.1476612E+03  0.1590432E+12              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.4441740E+00  0.7097847E+06  0.5822899E+05 -0.1589163E+03  0.1590432E+12              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.4186496E+00  0.1056298E+07  0.5724278E+05 -0.1698208E+03  0.1590432E+12              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.3933642E+00  0.1396698E+07  0.5619232E+05 -0.1803315E+03  0.1590432E+12              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.3683950E+00  0.1730606E+07  0.5508011E+05 -0.1904044E+03  0.1590432E+12              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.3438175E+00  0.2057659E+07  0.5390892E+05 -0.1999942E+03  0.1590432E+12              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.3197058E+00  0.2377513E+07  0.5268177E+05 -0.2090552E+03  0.1590432E+12              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.2961322E+00  0.2689841E+07  0.5140198E+05 -0.2175408E+03  0.1590432E+12              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.2731675E+00  0.2994337E+07  0.5007315E+05 -0.2254038E+03  0.1590432E+12              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.2508806E+00  0.3290718E+07  0.4869915E+05 -0.2325969E+03  0.1590432E+12              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.2293386E+00  0.3578727E+07  0.4728414E+05 -0.2390732E+03  0.1590432E+12              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.2086066E+00  0.3858128E+07  0.4224999E+05 -0.1438976E+04  0.1590432E+12              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.1887479E+00  0.4085726E+07  0.3382530E+05 -0.1369255E+04  0.1590432E+12              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.1698140E+00  0.4264032E+07  0.2582902E+05 -0.1296173E+04  0.1590432E+12              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.1518453E+00  0.4395675E+07  0.1828012E+05 -0.1220128E+04  0.1590432E+12              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.1348716E+00  0.4483393E+07  0.1119511E+05 -0.1141543E+04  0.1590432E+12              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.1189127E+00  0.4530016E+07  0.4587917E+04 -0.1060854E+04  0.1590432E+12              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.1039792E+00  0.4538448E+07 -0.1530174E+04 -0.9785098E+03  0.1590432E+12              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.9007295E-01  0.4511654E+07 -0.7150591E+04 -0.8949627E+03  0.1590432E+12              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.7718796E-01  0.4452641E+07 -0.1226746E+05 -0.8106597E+03  0.1590432E+12              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.6531085E-01  0.4364444E+07 -0.1687754E+05 -0.7260341E+03  0.1590432E+12              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.5442165E-01  0.4250111E+07 -0.2098013E+05 -0.6414948E+03  0.1590432E+12              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.4449447E-01  0.4112683E+07 -0.2457685E+05 -0.5574126E+03  0.1590432E+12              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.3549821E-01  0.3955188E+07 -0.2767139E+05 -0.4741010E+03  0.1590432E+12              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.2739723E-01  0.3780626E+07 -0.3024643E+05 -0.3842461E+03  0.1590432E+12              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.2015200E-01  0.3592231E+07 -0.3225704E+05 -0.2859569E+03  0.1590432E+12              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.1371989E-01  0.3393542E+07 -0.3370576E+05 -0.1969490E+03  0.1590432E+12              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.8055918E-02  0.3187762E+07 -0.3464752E+05 -0.1169719E+03  0.1590432E+12              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.3113507E-02  0.2977772E+07 -0.3513560E+05 -0.4572185E+02  0.1590432E+12              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03 -0.1154874E-02  0.2766135E+07 -0.3522132E+05  0.1714988E+02  0.1590432E+12              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03 -0.4797131E-02  0.2555116E+07 -0.3495378E+05  0.7202892E+02  0.1590432E+12              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03 -0.7861028E-02  0.2346690E+07 -0.3437970E+05  0.1193304E+03  0.1590432E+12              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03 -0.1039374E-01  0.2142559E+07 -0.3354324E+05  0.1594920E+03  0.1590432E+12              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03 -0.1244148E-01  0.1944171E+07 -0.3248586E+05  0.1929674E+03  0.1590432E+12              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03 -0.1404915E-01  0.1752729E+07 -0.3124629E+05  0.2202205E+03  0.1590432E+12              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03 -0.1526009E-01  0.1569215E+07 -0.2986047E+05  0.2417198E+03  0.1590432E+12              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03 -0.1611582E-01  0.1394403E+07 -0.2836151E+05  0.2579337E+03  0.1590432E+12              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03 -0.1665593E-01  0.1228877E+07 -0.2677973E+05  0.2693264E+03  0.1590432E+12              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03 -0.1691788E-01  0.1073046E+07 -0.2514269E+05  0.2763535E+03  0.1590432E+12              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03 -0.1693693E-01  0.9271647E+06 -0.2347525E+05  0.2794594E+03  0.1590432E+12              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03 -0.1674613E-01  0.7913434E+06 -0.2179965E+05  0.2790742E+03  0.1590432E+12              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.1637619E-01  0.6655689E+06 -0.2013560E+05  0.2756113E+03  0.1590432E+12              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03 -0.1585561E-01  0.5497163E+06 -0.1850036E+05  0.2694661E+03  0.1590432E+12              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03 -0.1521059E-01  0.4435645E+06 -0.1690893E+05  0.2610138E+03  0.1590432E+12              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03 -0.1446517E-01  0.3468092E+06 -0.1537406E+05  0.2506091E+03  0.1590432E+12              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03 -0.1364125E-01  0.2590758E+06 -0.1390647E+05  0.2385855E+03  0.1590432E+12              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03 -0.1275869E-01  0.1799315E+06 -0.1251495E+05  0.2252547E+03  0.1590432E+12              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.1183540E-01  0.1088964E+06 -0.1120647E+05  0.2109068E+03  0.1590432E+12              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03 -0.1088746E-01  0.4545388E+05 -0.9986314E+04  0.1958110E+03  0.1590432E+12              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03 -0.9929232E-02 -0.1093941E+05 -0.8858235E+04  0.1802156E+03  0.1590432E+12              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03 -0.8973479E-02 -0.6084493E+05 -0.7824540E+04  0.1643493E+03  0.1590432E+12              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03 -0.8031499E-02 -0.1048339E+06 -0.6886226E+04  0.1484221E+03  0.1590432E+12              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03 -0.7113249E-02 -0.1434796E+06 -0.6043080E+04  0.1326265E+03  0.1590432E+12              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03 -0.6227476E-02 -0.1773509E+06 -0.5293784E+04  0.1171388E+03  0.1590432E+12              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03 -0.5381847E-02 -0.2070051E+06 -0.4636006E+04  0.1021205E+03  0.1590432E+12              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03 -0.4583074E-02 -0.2329829E+06 -0.4066484E+04  0.8772003E+02  0.1590432E+12              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03 -0.3837037E-02 -0.2558029E+06 -0.3581102E+04  0.7407400E+02  0.1590432E+12              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03 -0.3148903E-02 -0.2759562E+06 -0.3174953E+04  0.6130914E+02  0.1590432E+12              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03 -0.2523232E-02 -0.2939023E+06 -0.2842395E+04  0.4954366E+02  0.1590432E+12              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.1964087E-02 -0.3100649E+06 -0.1442247E+04  0.4171721E+03  0.1590432E+12              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03 -0.1475126E-02 -0.3112093E+06  0.7648855E+03  0.3185388E+03  0.1590432E+12              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03 -0.1056609E-02 -0.3008863E+06  0.2416216E+04  0.2319046E+03  0.1590432E+12              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03 -0.7061985E-03 -0.2822147E+06  0.3584419E+04  0.1574964E+03  0.1590432E+12              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03 -0.4196682E-03 -0.2578732E+06  0.4342148E+04  0.9508003E+02  0.1590432E+12              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03 -0.1915085E-03 -0.2301089E+06  0.4759586E+04  0.4406610E+02  0.1590432E+12              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.1543466E-04 -0.2007582E+06  0.4902603E+04  0.3606155E+01  0.1590432E+12              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03  0.1151968E-03 -0.1712777E+06  0.4831454E+04 -0.2732237E+02  0.1590432E+12              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03  0.2070589E-03 -0.1427808E+06  0.4599958E+04 -0.4984322E+02  0.1590432E+12              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03  0.2666021E-03 -0.1160782E+06  0.4255067E+04 -0.6512023E+02  0.1590432E+12              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03  0.2998706E-03 -0.9171995E+05  0.3836783E+04 -0.7430794E+02  0.1590432E+12              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03  0.3123779E-03 -0.7003679E+05  0.3378320E+04 -0.7851307E+02  0.1590432E+12              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03  0.3090322E-03 -0.5118011E+05  0.2906482E+04 -0.7876613E+02  0.1590432E+12              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03  0.2941017E-03 -0.3515901E+05  0.2442178E+04 -0.7600175E+02  0.1590432E+12              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03  0.2712128E-03 -0.2187397E+05  0.2001032E+04 -0.7104690E+02  0.1590432E+12              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03  0.2433726E-03 -0.1114662E+05  0.1594045E+04 -0.6461543E+02  0.1590432E+12              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03  0.2130094E-03 -0.2745424E+04  0.1228275E+04 -0.5730804E+02  0.1590432E+12              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03  0.1820247E-03  0.3592681E+04  0.9075021E+03 -0.4961629E+02  0.1590432E+12              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03  0.1518532E-03  0.8144601E+04  0.6328641E+03 -0.4192972E+02  0.1590432E+12              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03  0.1235253E-03  0.1118705E+05  0.4034397E+03 -0.3454510E+02  0.1590432E+12              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03  0.9772967E-04  0.1298588E+05  0.2167732E+03 -0.2767704E+02  0.1590432E+12              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03  0.7487340E-04  0.1378833E+05  0.6933451E+02 -0.2146920E+02  0.1590432E+12              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03  0.5513817E-04  0.1381789E+05 -0.4308961E+02 -0.1600551E+02  0.1590432E+12              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03  0.3853067E-04  0.1327125E+05 -0.1250694E+03 -0.1132108E+02  0.1590432E+12              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03  0.2492717E-04  0.1231706E+05 -0.1812697E+03 -0.7412342E+01  0.1590432E+12              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03  0.1411167E-04  0.1109602E+05 -0.2162453E+03 -0.4246202E+01  0.1590432E+12              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03  0.5807800E-05  0.9722115E+04 -0.2342883E+03 -0.1768127E+01  0.1590432E+12              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03 -0.2954351E-06  0.8284559E+04 -0.2393197E+03  0.9098811E-01  0.1590432E+12              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03 -0.4523431E-05  0.6850278E+04 -0.2348193E+03  0.1409139E+01  0.1590432E+12              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03 -0.7200841E-05  0.5466727E+04 -0.2237858E+03  0.2268697E+01  0.1590432E+12              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03 -0.8640839E-05  0.4164849E+04 -0.2017217E+03  0.5085998E+01  0.1590432E+12              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03 -0.9138107E-05  0.3046067E+04 -0.1701484E+03  0.5438453E+01  0.1590432E+12              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03 -0.8945888E-05  0.2123069E+04 -0.1376853E+03  0.5382562E+01  0.1590432E+12              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03 -0.8273105E-05  0.1393843E+04 -0.1064420E+03  0.5031868E+01  0.1590432E+12              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03 -0.7284820E-05  0.8457642E+03 -0.7791118E+02  0.4478416E+01  0.1590432E+12              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03 -0.6105093E-05  0.4589086E+03 -0.5309665E+02  0.3793094E+01  0.1590432E+12              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03 -0.4821491E-05  0.2086044E+03 -0.3263599E+02  0.3027125E+01  0.1590432E+12              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03 -0.3490670E-05  0.6727676E+02 -0.1691138E+02  0.2214411E+01  0.1590432E+12              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03 -0.2144621E-05  0.5667882E+01 -0.6144554E+01  0.1374531E+01  0.1590432E+12              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03 -0.7972894E-06 -0.6457893E+01 -0.4723235E+00  0.5162130E+00  0.1590432E+12              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03  0.5485808E-06  0.0000000E+00  0.0000000E+00 -0.3587718E+00  0.1590432E+12              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.3000000E+05  0.2033125E+00  0.2051675E+07  0.3000000E+05 -0.1859233E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.6000000E+05  0.4956252E+00  0.4538448E+07  0.6000000E+05 -0.4294341E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
