    3    2    0                                                                                         Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3e : Number of axial thrusts for elastic section
  150            0.0000000E+00  0.0000000E+00                                                           Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section
  0.2544750E+08  0.2544750E+07  0.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.5089500E+08  0.2544750E+07  0.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.7634250E+08  0.2544750E+07  0.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.1017900E+09  0.2544750E+07  0.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.1272375E+09  0.2544750E+07  0.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.1526850E+09  0.2544750E+07  0.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.1781325E+09  0.2544750E+07  0.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.2035800E+09  0.2544750E+07  0.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.2290275E+09  0.2544750E+07  0.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.2544750E+09  0.2544750E+07  0.1000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.2799225E+09  0.2544750E+07  0.1100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.3053700E+09  0.2544750E+07  0.1200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.3308175E+09  0.2544750E+07  0.1300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.3562650E+09  0.2544750E+07  0.1400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.3817125E+09  0.2544750E+07  0.1500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.4071600E+09  0.2544750E+07  0.1600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.4326075E+09  0.2544750E+07  0.1700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.4580550E+09  0.2544750E+07  0.1800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.4835025E+09  0.2544750E+07  0.1900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.5089500E+09  0.2544750E+07  0.2000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.5343975E+09  0.2544750E+07  0.2100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.5598450E+09  0.2544750E+07  0.2200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.5852925E+09  0.2544750E+07  0.2300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.6107400E+09  0.2544750E+07  0.2400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.6361875E+09  0.2544750E+07  0.2500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.6616350E+09  0.2544750E+07  0.2600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.6870825E+09  0.2544750E+07  0.2700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.7125300E+09  0.2544750E+07  0.2800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.7379775E+09  0.2544750E+07  0.2900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.7634250E+09  0.2544750E+07  0.3000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.7888725E+09  0.2544750E+07  0.3100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.8143200E+09  0.2544750E+07  0.3200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.8397675E+09  0.2544750E+07  0.3300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.8652150E+09  0.2544750E+07  0.3400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.8906625E+09  0.2544750E+07  0.3500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.9161100E+09  0.2544750E+07  0.3600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.9415575E+09  0.2544750E+07  0.3700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.9670050E+09  0.2544750E+07  0.3800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.9924525E+09  0.2544750E+07  0.3900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.1017900E+10  0.2544750E+07  0.4000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.1043348E+10  0.2544750E+07  0.4100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.1068795E+10  0.2544750E+07  0.4200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.1094243E+10  0.2544750E+07  0.4300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.1119690E+10  0.2544750E+07  0.4400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.1145138E+10  0.2544750E+07  0.4500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.1170585E+10  0.2544750E+07  0.4600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.1196033E+10  0.2544750E+07  0.4700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.1221480E+10  0.2544750E+07  0.4800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.1246928E+10  0.2544750E+07  0.4900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.1272375E+10  0.2544750E+07  0.5000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.1297823E+10  0.2544750E+07  0.5100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.1323270E+10  0.2544750E+07  0.5200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.1348718E+10  0.2544750E+07  0.5300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.1374165E+10  0.2544750E+07  0.5400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.1399613E+10  0.2544750E+07  0.5500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.1425060E+10  0.2544750E+07  0.5600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.1450508E+10  0.2544750E+07  0.5700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.1475955E+10  0.2544750E+07  0.5800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.1501403E+10  0.2544750E+07  0.5900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.1526850E+10  0.2544750E+07  0.6000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.1552298E+10  0.2544750E+07  0.6100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.1577745E+10  0.2544750E+07  0.6200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.1603193E+10  0.2544750E+07  0.6300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.1628640E+10  0.2544750E+07  0.6400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.1654088E+10  0.2544750E+07  0.6500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.1679535E+10  0.2544750E+07  0.6600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.1704983E+10  0.2544750E+07  0.6700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.1730430E+10  0.2544750E+07  0.6800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.1755878E+10  0.2544750E+07  0.6900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.1781325E+10  0.2544750E+07  0.7000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.1806773E+10  0.2544750E+07  0.7100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.1832220E+10  0.2544750E+07  0.7200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.1857668E+10  0.2544750E+07  0.7300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.1883115E+10  0.2544750E+07  0.7400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.1908563E+10  0.2544750E+07  0.7500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.1934010E+10  0.2544750E+07  0.7600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.1959458E+10  0.2544750E+07  0.7700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.1984905E+10  0.2544750E+07  0.7800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.2010353E+10  0.2544750E+07  0.7900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.2035800E+10  0.2544750E+07  0.8000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.2061248E+10  0.2544750E+07  0.8100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.2086695E+10  0.2544750E+07  0.8200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.2112143E+10  0.2544750E+07  0.8300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.2137590E+10  0.2544750E+07  0.8400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.2163038E+10  0.2544750E+07  0.8500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.2188485E+10  0.2544750E+07  0.8600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.2213933E+10  0.2544750E+07  0.8700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.2239380E+10  0.2544750E+07  0.8800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.2264828E+10  0.2544750E+07  0.8900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.2290275E+10  0.2544750E+07  0.9000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.2315723E+10  0.2544750E+07  0.9100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.2341170E+10  0.2544750E+07  0.9200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.2366618E+10  0.2544750E+07  0.9300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.2392065E+10  0.2544750E+07  0.9400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.2417513E+10  0.2544750E+07  0.9500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.2442960E+10  0.2544750E+07  0.9600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.2468408E+10  0.2544750E+07  0.9700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.2493855E+10  0.2544750E+07  0.9800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.2519303E+10  0.2544750E+07  0.9900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.2544750E+10  0.2544750E+07  0.1000000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.2570198E+10  0.2544750E+07  0.1010000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.2595645E+10  0.2544750E+07  0.1020000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.2621093E+10  0.2544750E+07  0.1030000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.2646540E+10  0.2544750E+07  0.1040000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.2671988E+10  0.2544750E+07  0.1050000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.2697435E+10  0.2544750E+07  0.1060000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.2722883E+10  0.2544750E+07  0.1070000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.2748330E+10  0.2544750E+07  0.1080000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.2773778E+10  0.2544750E+07  0.1090000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.2799225E+10  0.2544750E+07  0.1100000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.2824673E+10  0.2544750E+07  0.1110000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.2850120E+10  0.2544750E+07  0.1120000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.2875568E+10  0.2544750E+07  0.1130000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.2901015E+10  0.2544750E+07  0.1140000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.2926463E+10  0.2544750E+07  0.1150000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.2951910E+10  0.2544750E+07  0.1160000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.2977358E+10  0.2544750E+07  0.1170000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.3002805E+10  0.2544750E+07  0.1180000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.3028253E+10  0.2544750E+07  0.1190000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.3053700E+10  0.2544750E+07  0.1200000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.3079148E+10  0.2544750E+07  0.1210000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.3104595E+10  0.2544750E+07  0.1220000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.3130043E+10  0.2544750E+07  0.1230000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.3155490E+10  0.2544750E+07  0.1240000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.3180938E+10  0.2544750E+07  0.1250000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.3206385E+10  0.2544750E+07  0.1260000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.3231833E+10  0.2544750E+07  0.1270000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.3257280E+10  0.2544750E+07  0.1280000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.3282728E+10  0.2544750E+07  0.1290000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.3308175E+10  0.2544750E+07  0.1300000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.3333623E+10  0.2544750E+07  0.1310000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.3359070E+10  0.2544750E+07  0.1320000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.3384518E+10  0.2544750E+07  0.1330000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.3409965E+10  0.2544750E+07  0.1340000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.3435413E+10  0.2544750E+07  0.1350000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.3460860E+10  0.2544750E+07  0.1360000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.3486308E+10  0.2544750E+07  0.1370000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.3511755E+10  0.2544750E+07  0.1380000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.3537203E+10  0.2544750E+07  0.1390000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.3562650E+10  0.2544750E+07  0.1400000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.3588098E+10  0.2544750E+07  0.1410000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.3613545E+10  0.2544750E+07  0.1420000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.3638993E+10  0.2544750E+07  0.1430000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.3664440E+10  0.2544750E+07  0.1440000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.3689888E+10  0.2544750E+07  0.1450000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.3715335E+10  0.2544750E+07  0.1460000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.3740783E+10  0.2544750E+07  0.1470000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.3766230E+10  0.2544750E+07  0.1480000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.3791678E+10  0.2544750E+07  0.1490000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.3817125E+10  0.2544750E+07  0.1500000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=150
    3                                                                                                   Line 6 : number of output p-y curves
  0.1000000E+01   17                                                                                    Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m),  p(kN/m),  for Loess
  0.7429500E-03  0.1398091E+03                                                                          Line 8(2): y(m),  p(kN/m),  for Loess
  0.1485900E-02  0.2319550E+03                                                                          Line 8(3): y(m),  p(kN/m),  for Loess
  0.2228850E-02  0.2982200E+03                                                                          Line 8(4): y(m),  p(kN/m),  for Loess
  0.2971800E-02  0.3485555E+03                                                                          Line 8(5): y(m),  p(kN/m),  for Loess
  0.4457700E-02  0.4203329E+03                                                                          Line 8(6): y(m),  p(kN/m),  for Loess
  0.5943600E-02  0.4690571E+03                                                                          Line 8(7): y(m),  p(kN/m),  for Loess
  0.8915400E-02  0.5304695E+03                                                                          Line 8(8): y(m),  p(kN/m),  for Loess
  0.1188720E-01  0.5671160E+03                                                                          Line 8(9): y(m),  p(kN/m),  for Loess
  0.1783080E-01  0.6083853E+03                                                                          Line 8(10): y(m),  p(kN/m),  for Loess
  0.2377440E-01  0.6310333E+03                                                                          Line 8(11): y(m),  p(kN/m),  for Loess
  0.3566160E-01  0.6553230E+03                                                                          Line 8(12): y(m),  p(kN/m),  for Loess
  0.4754880E-01  0.6681728E+03                                                                          Line 8(13): y(m),  p(kN/m),  for Loess
  0.6835140E-01  0.6803531E+03                                                                          Line 8(14): y(m),  p(kN/m),  for Loess
  0.8915400E-01  0.6870326E+03                                                                          Line 8(15): y(m),  p(kN/m),  for Loess
  0.1188720E+00  0.6926182E+03                                                                          Line 8(16): y(m),  p(kN/m),  for Loess
  0.1485900E+00  0.6960134E+03                                                                          Line 8(17): y(m),  p(kN/m),  for Loess
  0.5000000E+01   17                                                                                    Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m),  p(kN/m),  for Loess
  0.7429500E-03  0.2048112E+03                                                                          Line 8(2): y(m),  p(kN/m),  for Loess
  0.1485900E-02  0.3397990E+03                                                                          Line 8(3): y(m),  p(kN/m),  for Loess
  0.2228850E-02  0.4368730E+03                                                                          Line 8(4): y(m),  p(kN/m),  for Loess
  0.2971800E-02  0.5106112E+03                                                                          Line 8(5): y(m),  p(kN/m),  for Loess
  0.4457700E-02  0.6157603E+03                                                                          Line 8(6): y(m),  p(kN/m),  for Loess
  0.5943600E-02  0.6871382E+03                                                                          Line 8(7): y(m),  p(kN/m),  for Loess
  0.8915400E-02  0.7771033E+03                                                                          Line 8(8): y(m),  p(kN/m),  for Loess
  0.1188720E-01  0.8307881E+03                                                                          Line 8(9): y(m),  p(kN/m),  for Loess
  0.1783080E-01  0.8912450E+03                                                                          Line 8(10): y(m),  p(kN/m),  for Loess
  0.2377440E-01  0.9244228E+03                                                                          Line 8(11): y(m),  p(kN/m),  for Loess
  0.3566160E-01  0.9600056E+03                                                                          Line 8(12): y(m),  p(kN/m),  for Loess
  0.4754880E-01  0.9788298E+03                                                                          Line 8(13): y(m),  p(kN/m),  for Loess
  0.6835140E-01  0.9966731E+03                                                                          Line 8(14): y(m),  p(kN/m),  for Loess
  0.8915400E-01  0.1006458E+04                                                                          Line 8(15): y(m),  p(kN/m),  for Loess
  0.1188720E+00  0.1014641E+04                                                                          Line 8(16): y(m),  p(kN/m),  for Loess
  0.1485900E+00  0.1019614E+04                                                                          Line 8(17): y(m),  p(kN/m),  for Loess
  0.1200000E+02   17                                                                                    Line 7:  Cemented silt p-y curve depth (m), no. p-y points on curve no. 3
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m),  p(kN/m),  for cemented c-phi
  0.8607450E-02  0.7080154E+04                                                                          Line 8(2): y(m),  p(kN/m),  for cemented c-phi
  0.9483800E-02  0.7297251E+04                                                                          Line 8(3): y(m),  p(kN/m),  for cemented c-phi
  0.1036015E-01  0.7500942E+04                                                                          Line 8(4): y(m),  p(kN/m),  for cemented c-phi
  0.1123650E-01  0.7693091E+04                                                                          Line 8(5): y(m),  p(kN/m),  for cemented c-phi
  0.1211285E-01  0.7875180E+04                                                                          Line 8(6): y(m),  p(kN/m),  for cemented c-phi
  0.1298920E-01  0.8048412E+04                                                                          Line 8(7): y(m),  p(kN/m),  for cemented c-phi
  0.1386555E-01  0.8213773E+04                                                                          Line 8(8): y(m),  p(kN/m),  for cemented c-phi
  0.1474190E-01  0.8372086E+04                                                                          Line 8(9): y(m),  p(kN/m),  for cemented c-phi
  0.1561825E-01  0.8524046E+04                                                                          Line 8(10): y(m),  p(kN/m),  for cemented c-phi
  0.1649460E-01  0.8670243E+04                                                                          Line 8(11): y(m),  p(kN/m),  for cemented c-phi
  0.1737095E-01  0.8811185E+04                                                                          Line 8(12): y(m),  p(kN/m),  for cemented c-phi
  0.1824730E-01  0.8947314E+04                                                                          Line 8(13): y(m),  p(kN/m),  for cemented c-phi
  0.1912365E-01  0.9079012E+04                                                                          Line 8(14): y(m),  p(kN/m),  for cemented c-phi
  0.2000000E-01  0.9206618E+04                                                                          Line 8(15): y(m),  p(kN/m),  for cemented c-phi
  0.4500000E-01  0.5621790E+04                                                                          Line 8(16): y(m),  p(kN/m),  for cemented c-phi
  0.4725000E-01  0.5621790E+04                                                                          Line 8(17): y(m),  p(kN/m),  for cemented c-phi
    2  101    2                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.1293708E-02 -0.5518047E-10  0.3000000E+03 -0.1053139E+03  0.2544750E+07              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.1194412E-02  0.5789372E+02  0.2776317E+03 -0.1183686E+03  0.2544750E+07              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.1096025E-02  0.1110527E+03  0.2528402E+03 -0.1295471E+03  0.2544750E+07              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.9993836E-03  0.1590298E+03  0.2260182E+03 -0.1386730E+03  0.2544750E+07              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.9052422E-03  0.2014600E+03  0.1975907E+03 -0.1456022E+03  0.2544750E+07              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.8142674E-03  0.2380661E+03  0.1680075E+03 -0.1502291E+03  0.2544750E+07              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.7270346E-03  0.2686630E+03  0.1377354E+03 -0.1524921E+03  0.2544750E+07              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.6440249E-03  0.2931602E+03  0.1072484E+03 -0.1523779E+03  0.2544750E+07              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.5656233E-03  0.3115623E+03  0.7701819E+02 -0.1499242E+03  0.2544750E+07              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.4921190E-03  0.3239675E+03  0.4750376E+02 -0.1452201E+03  0.2544750E+07              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.4237071E-03  0.3305638E+03  0.1914134E+02 -0.1384042E+03  0.2544750E+07              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.3604911E-03  0.3316240E+03 -0.7665035E+01 -0.1296595E+03  0.2544750E+07              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.3024878E-03  0.3274978E+03 -0.2857807E+02 -0.7947084E+02  0.2544750E+07              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.2496324E-03  0.3201928E+03 -0.4330143E+02 -0.6776276E+02  0.2544750E+07              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.2018099E-03  0.3101773E+03 -0.5572886E+02 -0.5651150E+02  0.2544750E+07              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.1588630E-03  0.2979013E+03 -0.6596170E+02 -0.4581687E+02  0.2544750E+07              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.1205987E-03  0.2837926E+03 -0.7411987E+02 -0.3576484E+02  0.2544750E+07              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.8679525E-04  0.2682533E+03 -0.8033895E+02 -0.2642592E+02  0.2544750E+07              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.5720836E-04  0.2516570E+03 -0.8476695E+02 -0.1785409E+02  0.2544750E+07              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.3157718E-04  0.2343465E+03 -0.8756101E+02 -0.1008650E+02  0.2544750E+07              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.9629602E-05  0.2166326E+03 -0.8888402E+02 -0.3143658E+01  0.2544750E+07              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01 -0.8912805E-05  0.1987929E+03 -0.8890338E+02  0.2950106E+01  0.2544750E+07              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01 -0.2433046E-04  0.1810712E+03 -0.8779681E+02  0.8115520E+01  0.2544750E+07              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01 -0.3690192E-04  0.1636742E+03 -0.8574376E+02  0.1241502E+02  0.2544750E+07              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01 -0.4690064E-04  0.1467737E+03 -0.8290949E+02  0.1592763E+02  0.2544750E+07              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01 -0.5459228E-04  0.1305104E+03 -0.7944401E+02  0.1872723E+02  0.2544750E+07              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01 -0.6023248E-04  0.1149961E+03 -0.7548296E+02  0.2088322E+02  0.2544750E+07              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01 -0.6406509E-04  0.1003172E+03 -0.7114854E+02  0.2246096E+02  0.2544750E+07              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01 -0.6632085E-04  0.8653673E+02 -0.6655023E+02  0.2352215E+02  0.2544750E+07              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01 -0.6721638E-04  0.7369712E+02 -0.6178551E+02  0.2412511E+02  0.2544750E+07              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01 -0.6695348E-04  0.6182252E+02 -0.5694050E+02  0.2432492E+02  0.2544750E+07              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01 -0.6571882E-04  0.5092092E+02 -0.5209065E+02  0.2417361E+02  0.2544750E+07              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01 -0.6368375E-04  0.4098626E+02 -0.4730127E+02  0.2372019E+02  0.2544750E+07              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01 -0.6100444E-04  0.3200041E+02 -0.4262818E+02  0.2301072E+02  0.2544750E+07              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01 -0.5782212E-04  0.2393499E+02 -0.3811827E+02  0.2208834E+02  0.2544750E+07              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01 -0.5426358E-04  0.1675310E+02 -0.3381011E+02  0.2099330E+02  0.2544750E+07              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01 -0.5044170E-04  0.1041095E+02 -0.2973449E+02  0.1976294E+02  0.2544750E+07              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01 -0.4645617E-04  0.4859308E+01 -0.2591501E+02  0.1843179E+02  0.2544750E+07              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01 -0.4239426E-04  0.4494107E-01 -0.2236868E+02  0.1703151E+02  0.2544750E+07              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01 -0.3833165E-04 -0.4088166E+01 -0.1910643E+02  0.1559102E+02  0.2544750E+07              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01 -0.3433330E-04 -0.7597632E+01 -0.1584448E+02  0.1702848E+02  0.2544750E+07              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01 -0.3045437E-04 -0.1042596E+02 -0.1258553E+02  0.1556108E+02  0.2544750E+07              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01 -0.2673932E-04 -0.1263184E+02 -0.9622681E+01  0.1406737E+02  0.2544750E+07              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01 -0.2322283E-04 -0.1427503E+02 -0.6958744E+01  0.1257199E+02  0.2544750E+07              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01 -0.1993072E-04 -0.1541534E+02 -0.4591852E+01  0.1109693E+02  0.2544750E+07              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01 -0.1688092E-04 -0.1611177E+02 -0.2516017E+01  0.9661422E+01  0.2544750E+07              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01 -0.1408437E-04 -0.1642175E+02 -0.7216832E+00  0.8281921E+01  0.2544750E+07              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01 -0.1154596E-04 -0.1640044E+02  0.8037196E+00  0.6972108E+01  0.2544750E+07              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01 -0.9265333E-05 -0.1610026E+02  0.2075227E+01  0.5742962E+01  0.2544750E+07              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01 -0.7237782E-05 -0.1557035E+02  0.3109810E+01  0.4602874E+01  0.2544750E+07              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02 -0.5454976E-05 -0.1485633E+02  0.3925876E+01  0.3557788E+01  0.2544750E+07              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02 -0.3905692E-05 -0.1400000E+02  0.4542793E+01  0.2611382E+01  0.2544750E+07              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02 -0.2576468E-05 -0.1303922E+02  0.4980458E+01  0.1765268E+01  0.2544750E+07              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02 -0.1452203E-05 -0.1200782E+02  0.5258906E+01  0.1019204E+01  0.2544750E+07              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02 -0.5166850E-06 -0.1093565E+02  0.5397958E+01  0.3713188E+00  0.2544750E+07              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02  0.2469397E-06 -0.9848637E+01  0.5416924E+01 -0.1816539E+00  0.2544750E+07              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02  0.8557572E-06 -0.8768885E+01  0.5334344E+01 -0.6441510E+00  0.2544750E+07              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02  0.1326740E-05 -0.7714899E+01  0.5167773E+01 -0.1021554E+01  0.2544750E+07              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02  0.1676455E-05 -0.6701776E+01  0.4933620E+01 -0.1319976E+01  0.2544750E+07              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02  0.1920827E-05 -0.5741451E+01  0.4647017E+01 -0.1546056E+01  0.2544750E+07              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02  0.2074951E-05 -0.4842969E+01  0.4321734E+01 -0.1706774E+01  0.2544750E+07              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02  0.2152951E-05 -0.4012758E+01  0.3970129E+01 -0.1809281E+01  0.2544750E+07              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02  0.2167875E-05 -0.3254917E+01  0.3603126E+01 -0.1860743E+01  0.2544750E+07              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02  0.2131637E-05 -0.2571507E+01  0.3230231E+01 -0.1868208E+01  0.2544750E+07              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02  0.2054978E-05 -0.1962825E+01  0.2859561E+01 -0.1838495E+01  0.2544750E+07              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02  0.1947466E-05 -0.1427683E+01  0.2497902E+01 -0.1778097E+01  0.2544750E+07              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02  0.1817513E-05 -0.9636642E+00  0.2150782E+01 -0.1693101E+01  0.2544750E+07              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02  0.1672412E-05 -0.5673698E+00  0.1822558E+01 -0.1589138E+01  0.2544750E+07              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02  0.1518393E-05 -0.2346409E+00  0.1516511E+01 -0.1471333E+01  0.2544750E+07              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02  0.1360686E-05  0.3923458E-01  0.1234949E+01 -0.1344287E+01  0.2544750E+07              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02  0.1203595E-05  0.2593386E+00  0.9793146E+00 -0.1212057E+01  0.2544750E+07              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02  0.1050581E-05  0.4309604E+00  0.7502926E+00 -0.1078163E+01  0.2544750E+07              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02  0.9043414E-06  0.5594557E+00  0.5479167E+00 -0.9455958E+00  0.2544750E+07              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02  0.7668954E-06  0.6501271E+00  0.3716733E+00 -0.8168386E+00  0.2544750E+07              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02  0.6396685E-06  0.7081250E+00  0.2206000E+00 -0.6938937E+00  0.2544750E+07              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02  0.5235723E-06  0.7383671E+00  0.9337901E-01 -0.5783165E+00  0.2544750E+07              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02  0.4190823E-06  0.7454766E+00 -0.1157795E-01 -0.4712531E+00  0.2544750E+07              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02  0.3263101E-06  0.7337359E+00 -0.9605136E-01 -0.3734811E+00  0.2544750E+07              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02  0.2450713E-06  0.7070560E+00 -0.1619446E+00 -0.2854518E+00  0.2544750E+07              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02  0.1749464E-06  0.6689581E+00 -0.2112231E+00 -0.2073331E+00  0.2544750E+07              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02  0.1153367E-06  0.6225668E+00 -0.2458616E+00 -0.1390519E+00  0.2544750E+07              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02  0.6551280E-07  0.5706134E+00 -0.2678003E+00 -0.8033522E-01  0.2544750E+07              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02  0.2465821E-07  0.5154467E+00 -0.2789088E+00 -0.3074949E-01  0.2544750E+07              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02 -0.8094273E-08  0.4590499E+00 -0.2809574E+00  0.1026310E-01  0.2544750E+07              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02 -0.3363111E-07  0.4030637E+00 -0.2755961E+00  0.4335066E-01  0.2544750E+07              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02 -0.5283234E-07  0.3488115E+00 -0.2643389E+00  0.6922118E-01  0.2544750E+07              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02 -0.6655073E-07  0.2973281E+00 -0.2485552E+00  0.8861533E-01  0.2544750E+07              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02 -0.7559553E-07  0.2493894E+00 -0.2294654E+00  0.1022828E+00  0.2544750E+07              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02 -0.8072026E-07  0.2055420E+00 -0.2081409E+00  0.1109622E+00  0.2544750E+07              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02 -0.8261416E-07  0.1661330E+00 -0.1855083E+00  0.1153637E+00  0.2544750E+07              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02 -0.8189667E-07  0.1313386E+00 -0.1623564E+00  0.1161558E+00  0.2544750E+07              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1820000E+02 -0.7911471E-07  0.1011905E+00 -0.1393453E+00  0.1139543E+00  0.2544750E+07              Line 10( 92) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1840000E+02 -0.7474218E-07  0.7560051E-01 -0.1170184E+00  0.1093147E+00  0.2544750E+07              Line 10( 93) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1860000E+02 -0.6918131E-07  0.5438311E-01 -0.9581435E-01  0.1027263E+00  0.2544750E+07              Line 10( 94) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1880000E+02 -0.6276562E-07  0.3727477E-01 -0.7608070E-01  0.9461014E-01  0.2544750E+07              Line 10( 95) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+02 -0.5576401E-07  0.2395083E-01 -0.5808797E-01  0.8531715E-01  0.2544750E+07              Line 10( 96) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1920000E+02 -0.4838593E-07  0.1403958E-01 -0.4204327E-01  0.7512984E-01  0.2544750E+07              Line 10( 97) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1940000E+02 -0.4078717E-07  0.7133521E-02 -0.2810380E-01  0.6426486E-01  0.2544750E+07              Line 10( 98) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1960000E+02 -0.3307628E-07  0.2798058E-02 -0.1638958E-01  0.5287739E-01  0.2544750E+07              Line 10( 99) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02 -0.2532141E-07  0.5776907E-03 -0.6995145E-02  0.4106692E-01  0.2544750E+07              Line 10(100) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+02 -0.1755745E-07  0.0000000E+00  0.0000000E+00  0.2888453E-01  0.2544750E+07              Line 10(101) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.3073099E-02  0.3862633E-09  0.6000000E+03 -0.1767935E+03  0.2544750E+07              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.2848242E-02  0.1164641E+03  0.5621068E+03 -0.2021384E+03  0.2544750E+07              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.2625217E-02  0.2248427E+03  0.5193581E+03 -0.2253482E+03  0.2544750E+07              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.2405725E-02  0.3242074E+03  0.4722186E+03 -0.2460470E+03  0.2544750E+07              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.2191330E-02  0.4137302E+03  0.4212274E+03 -0.2638649E+03  0.2544750E+07              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.1983438E-02  0.4926983E+03  0.3669961E+03 -0.2784482E+03  0.2544750E+07              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.1783290E-02  0.5605286E+03  0.3102042E+03 -0.2894709E+03  0.2544750E+07              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.1591953E-02  0.6167800E+03  0.2515923E+03 -0.2966474E+03  0.2544750E+07              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.1410312E-02  0.6611655E+03  0.1919529E+03 -0.2997472E+03  0.2544750E+07              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.1239062E-02  0.6935612E+03  0.1321174E+03 -0.2986076E+03  0.2544750E+07              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.1078715E-02  0.7140125E+03  0.7294192E+02 -0.2931473E+03  0.2544750E+07              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.9295909E-03  0.7227379E+03  0.1528960E+02 -0.2833759E+03  0.2544750E+07              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.7918272E-03  0.7201283E+03 -0.3100791E+02 -0.1795993E+03  0.2544750E+07              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.6653830E-03  0.7103348E+03 -0.6484684E+02 -0.1587900E+03  0.2544750E+07              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.5501043E-03  0.6941896E+03 -0.9451020E+02 -0.1378436E+03  0.2544750E+07              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.4457373E-03  0.6725307E+03 -0.1199960E+03 -0.1170146E+03  0.2544750E+07              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.3519416E-03  0.6461912E+03 -0.1413537E+03 -0.9656268E+02  0.2544750E+07              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.2683031E-03  0.6159892E+03 -0.1586844E+03 -0.7674400E+02  0.2544750E+07              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.1943471E-03  0.5827174E+03 -0.1721390E+03 -0.5780153E+02  0.2544750E+07              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.1295506E-03  0.5471336E+03 -0.1819147E+03 -0.3995615E+02  0.2544750E+07              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.7335437E-04  0.5099515E+03 -0.1882502E+03 -0.2339852E+02  0.2544750E+07              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.2517385E-04  0.4718335E+03 -0.1914183E+03 -0.8282825E+01  0.2544750E+07              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01 -0.1559009E-04  0.4333842E+03 -0.1917249E+03  0.5216843E+01  0.2544750E+07              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01 -0.4954182E-04  0.3951436E+03 -0.1895441E+03  0.1659113E+02  0.2544750E+07              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01 -0.7728243E-04  0.3575666E+03 -0.1852891E+03  0.2595952E+02  0.2544750E+07              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01 -0.9940258E-04  0.3210279E+03 -0.1793375E+03  0.3355583E+02  0.2544750E+07              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01 -0.1164766E-03  0.2858315E+03 -0.1720238E+03  0.3958180E+02  0.2544750E+07              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01 -0.1290578E-03  0.2522184E+03 -0.1636442E+03  0.4421405E+02  0.2544750E+07              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01 -0.1376744E-03  0.2203739E+03 -0.1544618E+03  0.4760935E+02  0.2544750E+07              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01 -0.1428270E-03  0.1904337E+03 -0.1447100E+03  0.4990863E+02  0.2544750E+07              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01 -0.1449863E-03  0.1624898E+03 -0.1345952E+03  0.5123992E+02  0.2544750E+07              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01 -0.1445915E-03  0.1365956E+03 -0.1242991E+03  0.5172070E+02  0.2544750E+07              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01 -0.1420495E-03  0.1127702E+03 -0.1139811E+03  0.5145954E+02  0.2544750E+07              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01 -0.1377350E-03  0.9100316E+02 -0.1037794E+03  0.5055735E+02  0.2544750E+07              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01 -0.1319901E-03  0.7125843E+02 -0.9381285E+02  0.4910836E+02  0.2544750E+07              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01 -0.1251250E-03  0.5347803E+02 -0.8418194E+02  0.4720071E+02  0.2544750E+07              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01 -0.1174193E-03  0.3758565E+02 -0.7497017E+02  0.4491694E+02  0.2544750E+07              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01 -0.1091229E-03  0.2348996E+02 -0.6624505E+02  0.4233430E+02  0.2544750E+07              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01 -0.1004572E-03  0.1108763E+02 -0.5805912E+02  0.3952499E+02  0.2544750E+07              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01 -0.9161725E-04  0.2663092E+00 -0.5045100E+02  0.3655625E+02  0.2544750E+07              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01 -0.8277310E-04 -0.9092765E+01 -0.4269003E+02  0.4105345E+02  0.2544750E+07              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01 -0.7407188E-04 -0.1680970E+02 -0.3479988E+02  0.3784805E+02  0.2544750E+07              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01 -0.6563488E-04 -0.2301272E+02 -0.2756207E+02  0.3453005E+02  0.2544750E+07              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01 -0.5755961E-04 -0.2783453E+02 -0.2099300E+02  0.3116067E+02  0.2544750E+07              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01 -0.4992186E-04 -0.3140992E+02 -0.1509740E+02  0.2779525E+02  0.2544750E+07              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01 -0.4277783E-04 -0.3387349E+02 -0.9869585E+01  0.2448295E+02  0.2544750E+07              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01 -0.3616625E-04 -0.3535775E+02 -0.5294636E+01  0.2126654E+02  0.2544750E+07              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01 -0.3011044E-04 -0.3599135E+02 -0.1349741E+01  0.1818240E+02  0.2544750E+07              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01 -0.2462037E-04 -0.3589765E+02  0.1994551E+01  0.1526052E+02  0.2544750E+07              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01 -0.1969456E-04 -0.3519353E+02  0.4773081E+01  0.1252477E+02  0.2544750E+07              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02 -0.1532194E-04 -0.3398841E+02  0.7024869E+01  0.9993115E+01  0.2544750E+07              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02 -0.1148357E-04 -0.3238358E+02  0.8791983E+01  0.7678026E+01  0.2544750E+07              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02 -0.8154235E-05 -0.3047162E+02  0.1011847E+02  0.5586878E+01  0.2544750E+07              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02 -0.5303868E-05 -0.2833619E+02  0.1104940E+02  0.3722428E+01  0.2544750E+07              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02 -0.2898908E-05 -0.2605186E+02  0.1162998E+02  0.2083318E+01  0.2544750E+07              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02 -0.9034469E-06 -0.2368420E+02  0.1190477E+02  0.6645942E+00  0.2544750E+07              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02  0.7197307E-06 -0.2128995E+02  0.1191705E+02 -0.5417603E+00  0.2544750E+07              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02  0.2008259E-05 -0.1891737E+02  0.1170825E+02 -0.1546306E+01  0.2544750E+07              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02  0.2999433E-05 -0.1660665E+02  0.1131745E+02 -0.2361637E+01  0.2544750E+07              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02  0.3729572E-05 -0.1439039E+02  0.1078110E+02 -0.3001898E+01  0.2544750E+07              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02  0.4233514E-05 -0.1229421E+02  0.1013268E+02 -0.3482324E+01  0.2544750E+07              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02  0.4544208E-05 -0.1033732E+02  0.9402562E+01 -0.3818828E+01  0.2544750E+07              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02  0.4692413E-05 -0.8533187E+01  0.8617917E+01 -0.4027618E+01  0.2544750E+07              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02  0.4706488E-05 -0.6890156E+01  0.7802670E+01 -0.4124858E+01  0.2544750E+07              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02  0.4612259E-05 -0.5412120E+01  0.6977546E+01 -0.4126379E+01  0.2544750E+07              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02  0.4432959E-05 -0.4099138E+01  0.6160165E+01 -0.4047429E+01  0.2544750E+07              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02  0.4189226E-05 -0.2948053E+01  0.5365176E+01 -0.3902467E+01  0.2544750E+07              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02  0.3899154E-05 -0.1953068E+01  0.4604428E+01 -0.3705004E+01  0.2544750E+07              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02  0.3578382E-05 -0.1106282E+01  0.3887180E+01 -0.3467478E+01  0.2544750E+07              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02  0.3240221E-05 -0.3981956E+00  0.3220315E+01 -0.3201170E+01  0.2544750E+07              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02  0.2895801E-05  0.1818441E+00  0.2608582E+01 -0.2916159E+01  0.2544750E+07              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02  0.2554240E-05  0.6452374E+00  0.2054837E+01 -0.2621298E+01  0.2544750E+07              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02  0.2222820E-05  0.1003779E+01  0.1560285E+01 -0.2324221E+01  0.2544750E+07              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02  0.1907179E-05  0.1269351E+01  0.1124725E+01 -0.2031382E+01  0.2544750E+07              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02  0.1611490E-05  0.1453669E+01  0.7467768E+00 -0.1748097E+01  0.2544750E+07              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02  0.1338650E-05  0.1568062E+01  0.4241052E+00 -0.1478618E+01  0.2544750E+07              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02  0.1090459E-05  0.1623311E+01  0.1536226E+00 -0.1226208E+01  0.2544750E+07              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02  0.8677836E-06  0.1629511E+01 -0.6832111E-01 -0.9932292E+00  0.2544750E+07              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02  0.6707220E-06  0.1595982E+01 -0.2457677E+00 -0.7812370E+00  0.2544750E+07              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02  0.4987471E-06  0.1531204E+01 -0.3829991E+00 -0.5910767E+00  0.2544750E+07              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02  0.3508406E-06  0.1442783E+01 -0.4844047E+00 -0.4229794E+00  0.2544750E+07              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02  0.2256127E-06  0.1337442E+01 -0.5543685E+00 -0.2766581E+00  0.2544750E+07              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02  0.1214076E-06  0.1221035E+01 -0.5971741E+00 -0.1513987E+00  0.2544750E+07              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02  0.3639546E-07  0.1098572E+01 -0.6169288E+00 -0.4614748E-01  0.2544750E+07              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02 -0.3134859E-07  0.9742638E+00 -0.6175027E+00  0.4040849E-01  0.2544750E+07              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02 -0.8377855E-07  0.8515714E+00 -0.6024851E+00  0.1097670E+00  0.2544750E+07              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02 -0.1228230E-06  0.7332697E+00 -0.5751540E+00  0.1635444E+00  0.2544750E+07              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02 -0.1503414E-06  0.6215098E+00 -0.5384579E+00  0.2034161E+00  0.2544750E+07              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02 -0.1680905E-06  0.5178866E+00 -0.4950097E+00  0.2310658E+00  0.2544750E+07              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02 -0.1776992E-06  0.4235059E+00 -0.4470889E+00  0.2481419E+00  0.2544750E+07              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02 -0.1806509E-06  0.3390510E+00 -0.3966526E+00  0.2562211E+00  0.2544750E+07              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1820000E+02 -0.1782732E-06  0.2648449E+00 -0.3453526E+00  0.2567791E+00  0.2544750E+07              Line 10( 92) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1840000E+02 -0.1717325E-06  0.2009099E+00 -0.2945579E+00  0.2511685E+00  0.2544750E+07              Line 10( 93) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1860000E+02 -0.1620338E-06  0.1470217E+00 -0.2453809E+00  0.2406017E+00  0.2544750E+07              Line 10( 94) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1880000E+02 -0.1500241E-06  0.1027576E+00 -0.1987067E+00  0.2261397E+00  0.2544750E+07              Line 10( 95) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+02 -0.1363992E-06  0.6753905E-01 -0.1552241E+00  0.2086863E+00  0.2544750E+07              Line 10( 96) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1920000E+02 -0.1217126E-06  0.4066795E-01 -0.1154569E+00  0.1889857E+00  0.2544750E+07              Line 10( 97) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1940000E+02 -0.1063868E-06  0.2135629E-01 -0.7979586E-01  0.1676247E+00  0.2544750E+07              Line 10( 98) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1960000E+02 -0.9072537E-07  0.8749610E-02 -0.4852959E-01  0.1450381E+00  0.2544750E+07              Line 10( 99) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02 -0.7492636E-07  0.1944454E-02 -0.2187402E-01  0.1215175E+00  0.2544750E+07              Line 10(100) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+02 -0.5909679E-07  0.0000000E+00  0.0000000E+00  0.9722271E-01  0.2544750E+07              Line 10(101) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.3000000E+03  0.1293708E-02  0.3316240E+03  0.3000000E+03 -0.4964841E-03                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
  0.6000000E+03  0.3073099E-02  0.7227379E+03  0.6000000E+03 -0.1124282E-02                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
