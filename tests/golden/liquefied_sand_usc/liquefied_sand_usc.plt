    3    1    0                                                                                         Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3e : Number of axial thrusts for elastic section
  150            0.0000000E+00  0.0000000E+00                                                           Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section
  0.3742740E+10  0.3742740E+09  0.1000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.7485480E+10  0.3742740E+09  0.2000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.1122822E+11  0.3742740E+09  0.3000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.1497096E+11  0.3742740E+09  0.4000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.1871370E+11  0.3742740E+09  0.5000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.2245644E+11  0.3742740E+09  0.6000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.2619918E+11  0.3742740E+09  0.7000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.2994192E+11  0.3742740E+09  0.8000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.3368466E+11  0.3742740E+09  0.9000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.3742740E+11  0.3742740E+09  0.1000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.4117014E+11  0.3742740E+09  0.1100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.4491288E+11  0.3742740E+09  0.1200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.4865562E+11  0.3742740E+09  0.1300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.5239836E+11  0.3742740E+09  0.1400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.5614110E+11  0.3742740E+09  0.1500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.5988384E+11  0.3742740E+09  0.1600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.6362658E+11  0.3742740E+09  0.1700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.6736932E+11  0.3742740E+09  0.1800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.7111206E+11  0.3742740E+09  0.1900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.7485480E+11  0.3742740E+09  0.2000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.7859754E+11  0.3742740E+09  0.2100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.8234028E+11  0.3742740E+09  0.2200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.8608302E+11  0.3742740E+09  0.2300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.8982576E+11  0.3742740E+09  0.2400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.9356850E+11  0.3742740E+09  0.2500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.9731124E+11  0.3742740E+09  0.2600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.1010540E+12  0.3742740E+09  0.2700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.1047967E+12  0.3742740E+09  0.2800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.1085395E+12  0.3742740E+09  0.2900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.1122822E+12  0.3742740E+09  0.3000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.1160249E+12  0.3742740E+09  0.3100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.1197677E+12  0.3742740E+09  0.3200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.1235104E+12  0.3742740E+09  0.3300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.1272532E+12  0.3742740E+09  0.3400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.1309959E+12  0.3742740E+09  0.3500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.1347386E+12  0.3742740E+09  0.3600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.1384814E+12  0.3742740E+09  0.3700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.1422241E+12  0.3742740E+09  0.3800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.1459669E+12  0.3742740E+09  0.3900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.1497096E+12  0.3742740E+09  0.4000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.1534523E+12  0.3742740E+09  0.4100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.1571951E+12  0.3742740E+09  0.4200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.1609378E+12  0.3742740E+09  0.4300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.1646806E+12  0.3742740E+09  0.4400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.1684233E+12  0.3742740E+09  0.4500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.1721660E+12  0.3742740E+09  0.4600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.1759088E+12  0.3742740E+09  0.4700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.1796515E+12  0.3742740E+09  0.4800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.1833943E+12  0.3742740E+09  0.4900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.1871370E+12  0.3742740E+09  0.5000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.1908797E+12  0.3742740E+09  0.5100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.1946225E+12  0.3742740E+09  0.5200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.1983652E+12  0.3742740E+09  0.5300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.2021080E+12  0.3742740E+09  0.5400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.2058507E+12  0.3742740E+09  0.5500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.2095934E+12  0.3742740E+09  0.5600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.2133362E+12  0.3742740E+09  0.5700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.2170789E+12  0.3742740E+09  0.5800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.2208217E+12  0.3742740E+09  0.5900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.2245644E+12  0.3742740E+09  0.6000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.2283071E+12  0.3742740E+09  0.6100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.2320499E+12  0.3742740E+09  0.6200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.2357926E+12  0.3742740E+09  0.6300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.2395354E+12  0.3742740E+09  0.6400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.2432781E+12  0.3742740E+09  0.6500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.2470208E+12  0.3742740E+09  0.6600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.2507636E+12  0.3742740E+09  0.6700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.2545063E+12  0.3742740E+09  0.6800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.2582491E+12  0.3742740E+09  0.6900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.2619918E+12  0.3742740E+09  0.7000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.2657345E+12  0.3742740E+09  0.7100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.2694773E+12  0.3742740E+09  0.7200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.2732200E+12  0.3742740E+09  0.7300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.2769628E+12  0.3742740E+09  0.7400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.2807055E+12  0.3742740E+09  0.7500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.2844482E+12  0.3742740E+09  0.7600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.2881910E+12  0.3742740E+09  0.7700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.2919337E+12  0.3742740E+09  0.7800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.2956765E+12  0.3742740E+09  0.7900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.2994192E+12  0.3742740E+09  0.8000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.3031619E+12  0.3742740E+09  0.8100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.3069047E+12  0.3742740E+09  0.8200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.3106474E+12  0.3742740E+09  0.8300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.3143902E+12  0.3742740E+09  0.8400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.3181329E+12  0.3742740E+09  0.8500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.3218756E+12  0.3742740E+09  0.8600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.3256184E+12  0.3742740E+09  0.8700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.3293611E+12  0.3742740E+09  0.8800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.3331039E+12  0.3742740E+09  0.8900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.3368466E+12  0.3742740E+09  0.9000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.3405893E+12  0.3742740E+09  0.9100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.3443321E+12  0.3742740E+09  0.9200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.3480748E+12  0.3742740E+09  0.9300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.3518176E+12  0.3742740E+09  0.9400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.3555603E+12  0.3742740E+09  0.9500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.3593030E+12  0.3742740E+09  0.9600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.3630458E+12  0.3742740E+09  0.9700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.3667885E+12  0.3742740E+09  0.9800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.3705313E+12  0.3742740E+09  0.9900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.3742740E+12  0.3742740E+09  0.1000000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.3780167E+12  0.3742740E+09  0.1010000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.3817595E+12  0.3742740E+09  0.1020000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.3855022E+12  0.3742740E+09  0.1030000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.3892450E+12  0.3742740E+09  0.1040000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.3929877E+12  0.3742740E+09  0.1050000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.3967304E+12  0.3742740E+09  0.1060000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.4004732E+12  0.3742740E+09  0.1070000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.4042159E+12  0.3742740E+09  0.1080000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.4079587E+12  0.3742740E+09  0.1090000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.4117014E+12  0.3742740E+09  0.1100000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.4154441E+12  0.3742740E+09  0.1110000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.4191869E+12  0.3742740E+09  0.1120000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.4229296E+12  0.3742740E+09  0.1130000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.4266724E+12  0.3742740E+09  0.1140000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.4304151E+12  0.3742740E+09  0.1150000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.4341578E+12  0.3742740E+09  0.1160000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.4379006E+12  0.3742740E+09  0.1170000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.4416433E+12  0.3742740E+09  0.1180000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.4453861E+12  0.3742740E+09  0.1190000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.4491288E+12  0.3742740E+09  0.1200000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.4528715E+12  0.3742740E+09  0.1210000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.4566143E+12  0.3742740E+09  0.1220000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.4603570E+12  0.3742740E+09  0.1230000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.4640998E+12  0.3742740E+09  0.1240000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.4678425E+12  0.3742740E+09  0.1250000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.4715852E+12  0.3742740E+09  0.1260000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.4753280E+12  0.3742740E+09  0.1270000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.4790707E+12  0.3742740E+09  0.1280000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.4828135E+12  0.3742740E+09  0.1290000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.4865562E+12  0.3742740E+09  0.1300000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.4902989E+12  0.3742740E+09  0.1310000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.4940417E+12  0.3742740E+09  0.1320000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.4977844E+12  0.3742740E+09  0.1330000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.5015272E+12  0.3742740E+09  0.1340000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.5052699E+12  0.3742740E+09  0.1350000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.5090126E+12  0.3742740E+09  0.1360000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.5127554E+12  0.3742740E+09  0.1370000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.5164981E+12  0.3742740E+09  0.1380000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.5202409E+12  0.3742740E+09  0.1390000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.5239836E+12  0.3742740E+09  0.1400000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.5277263E+12  0.3742740E+09  0.1410000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.5314691E+12  0.3742740E+09  0.1420000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.5352118E+12  0.3742740E+09  0.1430000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.5389546E+12  0.3742740E+09  0.1440000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.5426973E+12  0.3742740E+09  0.1450000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.5464400E+12  0.3742740E+09  0.1460000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.5501828E+12  0.3742740E+09  0.1470000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.5539255E+12  0.3742740E+09  0.1480000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.5576683E+12  0.3742740E+09  0.1490000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.5614110E+12  0.3742740E+09  0.1500000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=150
    6                                                                                                   Line 6 : number of output p-y curves
  0.2400000E+02   17                                                                                    Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for liquefied sand
  0.1250000E+00  0.3044688E-01                                                                          Line 8(2): y(in), p(lb/in), for liquefied sand
  0.2500000E+00  0.1546582E+00                                                                          Line 8(3): y(in), p(lb/in), for liquefied sand
  0.3750000E+00  0.4001817E+00                                                                          Line 8(4): y(in), p(lb/in), for liquefied sand
  0.5000000E+00  0.7856032E+00                                                                          Line 8(5): y(in), p(lb/in), for liquefied sand
  0.1000000E+01  0.3990557E+01                                                                          Line 8(6): y(in), p(lb/in), for liquefied sand
  0.1500000E+01  0.1032566E+02                                                                          Line 8(7): y(in), p(lb/in), for liquefied sand
  0.2000000E+01  0.2027047E+02                                                                          Line 8(8): y(in), p(lb/in), for liquefied sand
  0.2500000E+01  0.3420506E+02                                                                          Line 8(9): y(in), p(lb/in), for liquefied sand
  0.3000000E+01  0.5245030E+02                                                                          Line 8(10): y(in), p(lb/in), for liquefied sand
  0.3500000E+01  0.7528687E+02                                                                          Line 8(11): y(in), p(lb/in), for liquefied sand
  0.4000000E+01  0.1029660E+03                                                                          Line 8(12): y(in), p(lb/in), for liquefied sand
  0.4500000E+01  0.1357164E+03                                                                          Line 8(13): y(in), p(lb/in), for liquefied sand
  0.5000000E+01  0.1737483E+03                                                                          Line 8(14): y(in), p(lb/in), for liquefied sand
  0.5500000E+01  0.2172575E+03                                                                          Line 8(15): y(in), p(lb/in), for liquefied sand
  0.5905512E+01  0.2566932E+03                                                                          Line 8(16): y(in), p(lb/in), for liquefied sand
  0.6200787E+01  0.2566932E+03                                                                          Line 8(17): y(in), p(lb/in), for liquefied sand
  0.7200000E+02   17                                                                                    Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for liquefied sand
  0.3903686E+00  0.2919005E+01                                                                          Line 8(2): y(in), p(lb/in), for liquefied sand
  0.7807372E+00  0.1060172E+02                                                                          Line 8(3): y(in), p(lb/in), for liquefied sand
  0.1171106E+01  0.2254436E+02                                                                          Line 8(4): y(in), p(lb/in), for liquefied sand
  0.1561474E+01  0.3850505E+02                                                                          Line 8(5): y(in), p(lb/in), for liquefied sand
  0.1951843E+01  0.5832342E+02                                                                          Line 8(6): y(in), p(lb/in), for liquefied sand
  0.2342212E+01  0.8188031E+02                                                                          Line 8(7): y(in), p(lb/in), for liquefied sand
  0.2732580E+01  0.1090814E+03                                                                          Line 8(8): y(in), p(lb/in), for liquefied sand
  0.3122949E+01  0.1398489E+03                                                                          Line 8(9): y(in), p(lb/in), for liquefied sand
  0.3513317E+01  0.1741170E+03                                                                          Line 8(10): y(in), p(lb/in), for liquefied sand
  0.3903686E+01  0.2118285E+03                                                                          Line 8(11): y(in), p(lb/in), for liquefied sand
  0.4294055E+01  0.2529332E+03                                                                          Line 8(12): y(in), p(lb/in), for liquefied sand
  0.4684423E+01  0.2973863E+03                                                                          Line 8(13): y(in), p(lb/in), for liquefied sand
  0.5074792E+01  0.3451473E+03                                                                          Line 8(14): y(in), p(lb/in), for liquefied sand
  0.5465161E+01  0.3961796E+03                                                                          Line 8(15): y(in), p(lb/in), for liquefied sand
  0.5855529E+01  0.4504496E+03                                                                          Line 8(16): y(in), p(lb/in), for liquefied sand
  0.6148306E+01  0.4504496E+03                                                                          Line 8(17): y(in), p(lb/in), for liquefied sand
  0.1440000E+03   17                                                                                    Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. 3
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), hybrid model for liquefied sand
  0.2450702E+00  0.6149387E+01                                                                          Line 8(2): y(in), p(lb/in), hybrid model for liquefied sand
  0.4901405E+00  0.1845636E+02                                                                          Line 8(3): y(in), p(lb/in), hybrid model for liquefied sand
  0.7352107E+00  0.3510403E+02                                                                          Line 8(4): y(in), p(lb/in), hybrid model for liquefied sand
  0.9802810E+00  0.5539368E+02                                                                          Line 8(5): y(in), p(lb/in), hybrid model for liquefied sand
  0.1225351E+01  0.7890800E+02                                                                          Line 8(6): y(in), p(lb/in), hybrid model for liquefied sand
  0.1470421E+01  0.1053589E+03                                                                          Line 8(7): y(in), p(lb/in), hybrid model for liquefied sand
  0.1715492E+01  0.1345309E+03                                                                          Line 8(8): y(in), p(lb/in), hybrid model for liquefied sand
  0.1960562E+01  0.1662549E+03                                                                          Line 8(9): y(in), p(lb/in), hybrid model for liquefied sand
  0.2205632E+01  0.2003928E+03                                                                          Line 8(10): y(in), p(lb/in), hybrid model for liquefied sand
  0.2450702E+01  0.2368292E+03                                                                          Line 8(11): y(in), p(lb/in), hybrid model for liquefied sand
  0.2695773E+01  0.2754658E+03                                                                          Line 8(12): y(in), p(lb/in), hybrid model for liquefied sand
  0.2940843E+01  0.3162171E+03                                                                          Line 8(13): y(in), p(lb/in), hybrid model for liquefied sand
  0.3185913E+01  0.3590081E+03                                                                          Line 8(14): y(in), p(lb/in), hybrid model for liquefied sand
  0.3430983E+01  0.4037721E+03                                                                          Line 8(15): y(in), p(lb/in), hybrid model for liquefied sand
  0.3676054E+01  0.4504495E+03                                                                          Line 8(16): y(in), p(lb/in), hybrid model for liquefied sand
  0.5514080E+01  0.4504495E+03                                                                          Line 8(17): y(in), p(lb/in), hybrid model for liquefied sand
  0.2160000E+03   17                                                                                    Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. 4
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), hybrid model for liquefied sand
  0.1279254E+00  0.1059802E+02                                                                          Line 8(2): y(in), p(lb/in), hybrid model for liquefied sand
  0.2558508E+00  0.2767147E+02                                                                          Line 8(3): y(in), p(lb/in), hybrid model for liquefied sand
  0.3837762E+00  0.4851199E+02                                                                          Line 8(4): y(in), p(lb/in), hybrid model for liquefied sand
  0.5117016E+00  0.7225032E+02                                                                          Line 8(5): y(in), p(lb/in), hybrid model for liquefied sand
  0.6396270E+00  0.9840606E+02                                                                          Line 8(6): y(in), p(lb/in), hybrid model for liquefied sand
  0.7675524E+00  0.1266650E+03                                                                          Line 8(7): y(in), p(lb/in), hybrid model for liquefied sand
  0.8954778E+00  0.1568019E+03                                                                          Line 8(8): y(in), p(lb/in), hybrid model for liquefied sand
  0.1023403E+01  0.1886459E+03                                                                          Line 8(9): y(in), p(lb/in), hybrid model for liquefied sand
  0.1151329E+01  0.2220615E+03                                                                          Line 8(10): y(in), p(lb/in), hybrid model for liquefied sand
  0.1279254E+01  0.2569386E+03                                                                          Line 8(11): y(in), p(lb/in), hybrid model for liquefied sand
  0.1407179E+01  0.2931851E+03                                                                          Line 8(12): y(in), p(lb/in), hybrid model for liquefied sand
  0.1535105E+01  0.3307228E+03                                                                          Line 8(13): y(in), p(lb/in), hybrid model for liquefied sand
  0.1663030E+01  0.3694842E+03                                                                          Line 8(14): y(in), p(lb/in), hybrid model for liquefied sand
  0.1790956E+01  0.4094105E+03                                                                          Line 8(15): y(in), p(lb/in), hybrid model for liquefied sand
  0.1918881E+01  0.4504495E+03                                                                          Line 8(16): y(in), p(lb/in), hybrid model for liquefied sand
  0.2878322E+01  0.4504495E+03                                                                          Line 8(17): y(in), p(lb/in), hybrid model for liquefied sand
  0.2880000E+03   17                                                                                    Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. 5
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), hybrid model for liquefied sand
  0.1157425E+00  0.3146007E+02                                                                          Line 8(2): y(in), p(lb/in), hybrid model for liquefied sand
  0.2314850E+00  0.7486226E+02                                                                          Line 8(3): y(in), p(lb/in), hybrid model for liquefied sand
  0.3472275E+00  0.1243092E+03                                                                          Line 8(4): y(in), p(lb/in), hybrid model for liquefied sand
  0.4629700E+00  0.1781420E+03                                                                          Line 8(5): y(in), p(lb/in), hybrid model for liquefied sand
  0.5787125E+00  0.2354904E+03                                                                          Line 8(6): y(in), p(lb/in), hybrid model for liquefied sand
  0.6944550E+00  0.2958057E+03                                                                          Line 8(7): y(in), p(lb/in), hybrid model for liquefied sand
  0.8101975E+00  0.3587055E+03                                                                          Line 8(8): y(in), p(lb/in), hybrid model for liquefied sand
  0.9259399E+00  0.4239060E+03                                                                          Line 8(9): y(in), p(lb/in), hybrid model for liquefied sand
  0.9523765E+00  0.4279025E+03                                                                          Line 8(10): y(in), p(lb/in), hybrid model for liquefied sand
  0.9788131E+00  0.4318258E+03                                                                          Line 8(11): y(in), p(lb/in), hybrid model for liquefied sand
  0.1005250E+01  0.4356790E+03                                                                          Line 8(12): y(in), p(lb/in), hybrid model for liquefied sand
  0.1031686E+01  0.4394652E+03                                                                          Line 8(13): y(in), p(lb/in), hybrid model for liquefied sand
  0.1058123E+01  0.4431873E+03                                                                          Line 8(14): y(in), p(lb/in), hybrid model for liquefied sand
  0.1084560E+01  0.4468479E+03                                                                          Line 8(15): y(in), p(lb/in), hybrid model for liquefied sand
  0.1110996E+01  0.4504495E+03                                                                          Line 8(16): y(in), p(lb/in), hybrid model for liquefied sand
  0.1666494E+01  0.4504495E+03                                                                          Line 8(17): y(in), p(lb/in), hybrid model for liquefied sand
  0.4200000E+03   17                                                                                    Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 6
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for sand
  0.2110402E-01  0.8560051E+03                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.7373093E-01  0.1831443E+04                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.1263578E+00  0.2541186E+04                                                                          Line 8(4): y(in), p(lb/in), for sand
  0.1789847E+00  0.3140324E+04                                                                          Line 8(5): y(in), p(lb/in), for sand
  0.2316117E+00  0.3673133E+04                                                                          Line 8(6): y(in), p(lb/in), for sand
  0.2842386E+00  0.4160079E+04                                                                          Line 8(7): y(in), p(lb/in), for sand
  0.3368655E+00  0.4612706E+04                                                                          Line 8(8): y(in), p(lb/in), for sand
  0.3894924E+00  0.5038319E+04                                                                          Line 8(9): y(in), p(lb/in), for sand
  0.4421193E+00  0.5441896E+04                                                                          Line 8(10): y(in), p(lb/in), for sand
  0.4947462E+00  0.5827024E+04                                                                          Line 8(11): y(in), p(lb/in), for sand
  0.5473731E+00  0.6196388E+04                                                                          Line 8(12): y(in), p(lb/in), for sand
  0.6000000E+00  0.6552066E+04                                                                          Line 8(13): y(in), p(lb/in), for sand
  0.9750000E+00  0.9041850E+04                                                                          Line 8(14): y(in), p(lb/in), for sand
  0.1350000E+01  0.1153164E+05                                                                          Line 8(15): y(in), p(lb/in), for sand
  0.1620000E+01  0.1153164E+05                                                                          Line 8(16): y(in), p(lb/in), for sand
  0.1890000E+01  0.1153164E+05                                                                          Line 8(17): y(in), p(lb/in), for sand
    2  121    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.7272423E+00 -0.4386125E-04  0.1500000E+05 -0.6896516E+00  0.3742740E+12              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.7102717E+00  0.8998759E+05  0.1499540E+05 -0.8434151E+00  0.3742740E+12              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.6933098E+00  0.1799448E+06  0.1498978E+05 -0.1028973E+01  0.3742740E+12              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.6763652E+00  0.2698650E+06  0.1498295E+05 -0.1248217E+01  0.3742740E+12              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.6594466E+00  0.3597402E+06  0.1497470E+05 -0.1503331E+01  0.3742740E+12              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.6425626E+00  0.4495614E+06  0.1496480E+05 -0.1796583E+01  0.3742740E+12              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.6257218E+00  0.5393178E+06  0.1495302E+05 -0.2130211E+01  0.3742740E+12              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.6089329E+00  0.6289976E+06  0.1493911E+05 -0.2506348E+01  0.3742740E+12              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.5922045E+00  0.7185871E+06  0.1492281E+05 -0.2926963E+01  0.3742740E+12              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.5755452E+00  0.8080713E+06  0.1490385E+05 -0.3393812E+01  0.3742740E+12              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.5589636E+00  0.8974332E+06  0.1488194E+05 -0.3908405E+01  0.3742740E+12              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.5424684E+00  0.9866545E+06  0.1485680E+05 -0.4471958E+01  0.3742740E+12              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.5260680E+00  0.1075715E+07  0.1482813E+05 -0.5085364E+01  0.3742740E+12              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.5097712E+00  0.1164592E+07  0.1479562E+05 -0.5749157E+01  0.3742740E+12              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.4935863E+00  0.1253262E+07  0.1475898E+05 -0.6463479E+01  0.3742740E+12              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.4775220E+00  0.1341700E+07  0.1471791E+05 -0.7228051E+01  0.3742740E+12              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.4615868E+00  0.1429877E+07  0.1467210E+05 -0.8042147E+01  0.3742740E+12              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.4457890E+00  0.1517765E+07  0.1462126E+05 -0.8904561E+01  0.3742740E+12              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.4301373E+00  0.1605332E+07  0.1456510E+05 -0.9813590E+01  0.3742740E+12              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.4146400E+00  0.1692546E+07  0.1450336E+05 -0.1076700E+02  0.3742740E+12              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.3993055E+00  0.1779373E+07  0.1444785E+05 -0.7736213E+01  0.3742740E+12              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.3841421E+00  0.1865921E+07  0.1439956E+05 -0.8362526E+01  0.3742740E+12              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.3691582E+00  0.1952167E+07  0.1434746E+05 -0.9004513E+01  0.3742740E+12              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.3543621E+00  0.2038090E+07  0.1429146E+05 -0.9659093E+01  0.3742740E+12              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.3397620E+00  0.2123665E+07  0.1423152E+05 -0.1032286E+02  0.3742740E+12              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.3253662E+00  0.2208868E+07  0.1416757E+05 -0.1099209E+02  0.3742740E+12              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.3111828E+00  0.2293676E+07  0.1409961E+05 -0.1166275E+02  0.3742740E+12              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.2972201E+00  0.2378064E+07  0.1402763E+05 -0.1233051E+02  0.3742740E+12              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.2834861E+00  0.2462007E+07  0.1395167E+05 -0.1299075E+02  0.3742740E+12              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.2699889E+00  0.2545484E+07  0.1387178E+05 -0.1363860E+02  0.3742740E+12              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.2567365E+00  0.2628469E+07  0.1378806E+05 -0.1426893E+02  0.3742740E+12              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.2437370E+00  0.2710940E+07  0.1370062E+05 -0.1487640E+02  0.3742740E+12              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.2309983E+00  0.2792876E+07  0.1360962E+05 -0.1545550E+02  0.3742740E+12              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.2185281E+00  0.2874256E+07  0.1351526E+05 -0.1600055E+02  0.3742740E+12              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03  0.2063344E+00  0.2955059E+07  0.1341774E+05 -0.1650578E+02  0.3742740E+12              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03  0.1944250E+00  0.3035269E+07  0.1331732E+05 -0.1696537E+02  0.3742740E+12              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.1828075E+00  0.3114867E+07  0.1321431E+05 -0.1737346E+02  0.3742740E+12              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03  0.1714897E+00  0.3193840E+07  0.1310901E+05 -0.1772429E+02  0.3742740E+12              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03  0.1604790E+00  0.3272175E+07  0.1300180E+05 -0.1801219E+02  0.3742740E+12              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03  0.1497830E+00  0.3349862E+07  0.1289307E+05 -0.1823168E+02  0.3742740E+12              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03  0.1394093E+00  0.3426892E+07  0.1278324E+05 -0.1837758E+02  0.3742740E+12              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03  0.1293652E+00  0.3503261E+07  0.1267278E+05 -0.1844506E+02  0.3742740E+12              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03  0.1196581E+00  0.3578965E+07  0.1256215E+05 -0.1842976E+02  0.3742740E+12              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03  0.1102952E+00  0.3654007E+07  0.1245188E+05 -0.1832787E+02  0.3742740E+12              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03  0.1012838E+00  0.3728388E+07  0.1234249E+05 -0.1813628E+02  0.3742740E+12              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03  0.9263095E-01  0.3802116E+07  0.1223452E+05 -0.1785271E+02  0.3742740E+12              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03  0.8434386E-01  0.3875202E+07  0.1212853E+05 -0.1747580E+02  0.3742740E+12              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03  0.7642950E-01  0.3947659E+07  0.1202509E+05 -0.1700531E+02  0.3742740E+12              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03  0.6889486E-01  0.4019503E+07  0.1192475E+05 -0.1644225E+02  0.3742740E+12              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03  0.6174683E-01  0.4090756E+07  0.1182805E+05 -0.1578908E+02  0.3742740E+12              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03  0.5499229E-01  0.4161440E+07  0.8620807E+04 -0.1053293E+04  0.3742740E+12              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03  0.4863801E-01  0.4194206E+07  0.2667617E+04 -0.9311035E+03  0.3742740E+12              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03  0.4268716E-01  0.4193451E+07 -0.2537048E+04 -0.8037848E+03  0.3742740E+12              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03  0.3713966E-01  0.4163761E+07 -0.7034899E+04 -0.6954987E+03  0.3742740E+12              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03  0.3199266E-01  0.4109033E+07 -0.1107879E+05 -0.6524651E+03  0.3742740E+12              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03  0.2724088E-01  0.4030815E+07 -0.1485238E+05 -0.6053981E+03  0.3742740E+12              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03  0.2287682E-01  0.3930804E+07 -0.1833269E+05 -0.5547046E+03  0.3742740E+12              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03  0.1889085E-01  0.3810823E+07 -0.2149924E+05 -0.5008118E+03  0.3742740E+12              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03  0.1527143E-01  0.3672813E+07 -0.2433411E+05 -0.4441473E+03  0.3742740E+12              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03  0.1200528E-01  0.3518814E+07 -0.2683394E+05 -0.3891270E+03  0.3742740E+12              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03  0.9077588E-02  0.3350806E+07 -0.2894811E+05 -0.3155984E+03  0.3742740E+12              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03  0.6472201E-02  0.3171436E+07 -0.3058121E+05 -0.2287678E+03  0.3742740E+12              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03  0.4171862E-02  0.2983831E+07 -0.3171715E+05 -0.1498769E+03  0.3742740E+12              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03  0.2158527E-02  0.2790831E+07 -0.3240317E+05 -0.7879726E+02  0.3742740E+12              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03  0.4136313E-03  0.2594993E+07 -0.3268558E+05 -0.1533933E+02  0.3742740E+12              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03 -0.1081662E-02  0.2398604E+07 -0.3260938E+05  0.4073971E+02  0.3742740E+12              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.2346242E-02  0.2203681E+07 -0.3221797E+05  0.8972839E+02  0.3742740E+12              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03 -0.3398859E-02  0.2011988E+07 -0.3155293E+05  0.1319535E+03  0.3742740E+12              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03 -0.4257950E-02  0.1825046E+07 -0.3065375E+05  0.1677732E+03  0.3742740E+12              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03 -0.4941498E-02  0.1644143E+07 -0.2955772E+05  0.1975699E+03  0.3742740E+12              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03 -0.5466901E-02  0.1470353E+07 -0.2829978E+05  0.2217442E+03  0.3742740E+12              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03 -0.5850876E-02  0.1304546E+07 -0.2691242E+05  0.2407090E+03  0.3742740E+12              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03 -0.6109372E-02  0.1147404E+07 -0.2542564E+05  0.2548837E+03  0.3742740E+12              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03 -0.6257504E-02  0.9994382E+06 -0.2386692E+05  0.2646897E+03  0.3742740E+12              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03 -0.6309503E-02  0.8610011E+06 -0.2226121E+05  0.2705453E+03  0.3742740E+12              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03 -0.6278686E-02  0.7323037E+06 -0.2063099E+05  0.2728620E+03  0.3742740E+12              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03 -0.6177432E-02  0.6134292E+06 -0.1899628E+05  0.2720411E+03  0.3742740E+12              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03 -0.6017174E-02  0.5043483E+06 -0.1737475E+05  0.2684704E+03  0.3742740E+12              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03 -0.5808405E-02  0.4049323E+06 -0.1578177E+05  0.2625213E+03  0.3742740E+12              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03 -0.5560686E-02  0.3149670E+06 -0.1423057E+05  0.2545473E+03  0.3742740E+12              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03 -0.5282673E-02  0.2341655E+06 -0.1273228E+05  0.2448819E+03  0.3742740E+12              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03 -0.4982136E-02  0.1621797E+06 -0.1129612E+05  0.2338372E+03  0.3742740E+12              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03 -0.4665999E-02  0.9861205E+05 -0.9929500E+04  0.2217030E+03  0.3742740E+12              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03 -0.4340377E-02  0.4302571E+05 -0.8638152E+04  0.2087462E+03  0.3742740E+12              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03 -0.4010617E-02 -0.5045776E+04 -0.7426282E+04  0.1952107E+03  0.3742740E+12              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03 -0.3681342E-02 -0.4608967E+05 -0.6296699E+04  0.1813168E+03  0.3742740E+12              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03 -0.3356500E-02 -0.8060616E+05 -0.5250961E+04  0.1672624E+03  0.3742740E+12              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03 -0.3039412E-02 -0.1091012E+06 -0.4289508E+04  0.1532223E+03  0.3742740E+12              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03 -0.2732817E-02 -0.1320803E+06 -0.3411791E+04  0.1393498E+03  0.3742740E+12              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03 -0.2438927E-02 -0.1500427E+06 -0.2616410E+04  0.1257772E+03  0.3742740E+12              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03 -0.2159469E-02 -0.1634772E+06 -0.1901229E+04  0.1126166E+03  0.3742740E+12              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03 -0.1895735E-02 -0.1728575E+06 -0.1263495E+04  0.9996136E+02  0.3742740E+12              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03 -0.1648628E-02 -0.1786391E+06 -0.6999506E+03  0.8788678E+02  0.3742740E+12              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03 -0.1418703E-02 -0.1812569E+06 -0.2069349E+03  0.7645177E+02  0.3742740E+12              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03 -0.1206213E-02 -0.1811223E+06  0.2195202E+03  0.6569992E+02  0.3742740E+12              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03 -0.1011144E-02 -0.1786226E+06  0.5836024E+03  0.5566083E+02  0.3742740E+12              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03 -0.8332562E-03 -0.1741191E+06  0.8896391E+03  0.4635140E+02  0.3742740E+12              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03 -0.6721163E-03 -0.1679470E+06  0.1142025E+04  0.3777715E+02  0.3742740E+12              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03 -0.5271305E-03 -0.1604148E+06  0.1345157E+04  0.2993348E+02  0.3742740E+12              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03 -0.3975744E-03 -0.1518051E+06  0.1503378E+04  0.2280692E+02  0.3742740E+12              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03 -0.2826199E-03 -0.1423743E+06  0.1620928E+04  0.1637630E+02  0.3742740E+12              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6060000E+03 -0.1813598E-03 -0.1323539E+06  0.1701898E+04  0.1061391E+02  0.3742740E+12              Line 10(102) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03 -0.9283029E-04 -0.1219515E+06  0.1750200E+04  0.5486595E+01  0.3742740E+12              Line 10(103) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6180000E+03 -0.1603088E-04 -0.1113515E+06  0.1769530E+04  0.9567702E+00  0.3742740E+12              Line 10(104) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6240000E+03  0.5005805E-04 -0.1007171E+06  0.1763350E+04 -0.3016618E+01  0.3742740E+12              Line 10(105) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+03  0.1064594E-03 -0.9019134E+05  0.1734869E+04 -0.6477184E+01  0.3742740E+12              Line 10(106) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6360000E+03  0.1541855E-03 -0.7989872E+05  0.1687026E+04 -0.9470274E+01  0.3742740E+12              Line 10(107) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6420000E+03  0.1942265E-03 -0.6994703E+05  0.1622489E+04 -0.1204219E+02  0.3742740E+12              Line 10(108) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03  0.2275396E-03 -0.6042885E+05  0.1543644E+04 -0.1423947E+02  0.3742740E+12              Line 10(109) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6540000E+03  0.2550403E-03 -0.5142330E+05  0.1452601E+04 -0.1610825E+02  0.3742740E+12              Line 10(110) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+03  0.2775947E-03 -0.4299764E+05  0.1351195E+04 -0.1769363E+02  0.3742740E+12              Line 10(111) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6660000E+03  0.2960134E-03 -0.3520895E+05  0.1240997E+04 -0.1903914E+02  0.3742740E+12              Line 10(112) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6720000E+03  0.3110454E-03 -0.2810568E+05  0.1123321E+04 -0.2018621E+02  0.3742740E+12              Line 10(113) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6780000E+03  0.3233740E-03 -0.2172910E+05  0.9992412E+03 -0.2117369E+02  0.3742740E+12              Line 10(114) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03  0.3336127E-03 -0.1611478E+05  0.8696079E+03 -0.2203740E+02  0.3742740E+12              Line 10(115) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6900000E+03  0.3423013E-03 -0.1129381E+05  0.7350666E+03 -0.2280969E+02  0.3742740E+12              Line 10(116) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6960000E+03  0.3499036E-03 -0.7293983E+04  0.5960805E+03 -0.2351903E+02  0.3742740E+12              Line 10(117) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7020000E+03  0.3568043E-03 -0.4140842E+04  0.4529545E+03 -0.2418961E+02  0.3742740E+12              Line 10(118) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7080000E+03  0.3633067E-03 -0.1858528E+04  0.3058628E+03 -0.2484096E+02  0.3742740E+12              Line 10(119) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7140000E+03  0.3696303E-03 -0.4704887E+03  0.1548773E+03 -0.2548752E+02  0.3742740E+12              Line 10(120) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03  0.3759087E-03  0.0000000E+00  0.0000000E+00 -0.2613826E+02  0.3742740E+12              Line 10(121) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.1846117E+00 -0.2823358E+07  0.1500000E+05 -0.1385755E-01  0.3742740E+12              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.1844759E+00 -0.2733358E+07  0.1499989E+05 -0.2247438E-01  0.3742740E+12              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.1840773E+00 -0.2643359E+07  0.1499972E+05 -0.3472470E-01  0.3742740E+12              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.1834243E+00 -0.2553361E+07  0.1499946E+05 -0.5154330E-01  0.3742740E+12              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.1825258E+00 -0.2463366E+07  0.1499908E+05 -0.7396796E-01  0.3742740E+12              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.1813903E+00 -0.2373372E+07  0.1499855E+05 -0.1031308E+00  0.3742740E+12              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.1800265E+00 -0.2283383E+07  0.1499782E+05 -0.1402475E+00  0.3742740E+12              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.1784431E+00 -0.2193399E+07  0.1499684E+05 -0.1866038E+00  0.3742740E+12              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.1766487E+00 -0.2103421E+07  0.1499555E+05 -0.2435410E+00  0.3742740E+12              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.1746520E+00 -0.2013452E+07  0.1499388E+05 -0.3124381E+00  0.3742740E+12              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.1724616E+00 -0.1923494E+07  0.1499176E+05 -0.3946939E+00  0.3742740E+12              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.1700863E+00 -0.1833551E+07  0.1498910E+05 -0.4917061E+00  0.3742740E+12              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.1675345E+00 -0.1743625E+07  0.1498581E+05 -0.6048497E+00  0.3742740E+12              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.1648151E+00 -0.1653721E+07  0.1498179E+05 -0.7354547E+00  0.3742740E+12              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.1619365E+00 -0.1563844E+07  0.1497693E+05 -0.8847817E+00  0.3742740E+12              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.1589076E+00 -0.1473998E+07  0.1497112E+05 -0.1053997E+01  0.3742740E+12              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.1557369E+00 -0.1384190E+07  0.1496422E+05 -0.1244150E+01  0.3742740E+12              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.1524330E+00 -0.1294427E+07  0.1495612E+05 -0.1456142E+01  0.3742740E+12              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.1490046E+00 -0.1204717E+07  0.1494668E+05 -0.1690709E+01  0.3742740E+12              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.1454604E+00 -0.1115067E+07  0.1493576E+05 -0.1948387E+01  0.3742740E+12              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.1418089E+00 -0.1025488E+07  0.1492584E+05 -0.1359991E+01  0.3742740E+12              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.1380588E+00 -0.9359570E+06  0.1491714E+05 -0.1538968E+01  0.3742740E+12              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.1342186E+00 -0.8464819E+06  0.1490733E+05 -0.1730565E+01  0.3742740E+12              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.1302970E+00 -0.7570690E+06  0.1489634E+05 -0.1934336E+01  0.3742740E+12              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.1263026E+00 -0.6677258E+06  0.1488409E+05 -0.2149657E+01  0.3742740E+12              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.1222440E+00 -0.5784600E+06  0.1487051E+05 -0.2375707E+01  0.3742740E+12              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.1181297E+00 -0.4892797E+06  0.1485555E+05 -0.2611473E+01  0.3742740E+12              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.1139684E+00 -0.4001935E+06  0.1483915E+05 -0.2855736E+01  0.3742740E+12              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.1097686E+00 -0.3112100E+06  0.1482126E+05 -0.3107072E+01  0.3742740E+12              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.1055388E+00 -0.2223384E+06  0.1480184E+05 -0.3363851E+01  0.3742740E+12              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.1012877E+00 -0.1335878E+06  0.1478088E+05 -0.3624240E+01  0.3742740E+12              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.9702371E-01 -0.4496780E+05  0.1475835E+05 -0.3886202E+01  0.3742740E+12              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.9275539E-01  0.4351234E+05  0.1473425E+05 -0.4147510E+01  0.3742740E+12              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.8849126E-01  0.1318432E+06  0.1470859E+05 -0.4405754E+01  0.3742740E+12              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03  0.8423981E-01  0.2200154E+06  0.1468140E+05 -0.4658355E+01  0.3742740E+12              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03  0.8000953E-01  0.3080199E+06  0.1465271E+05 -0.4902583E+01  0.3742740E+12              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.7580887E-01  0.3958480E+06  0.1462260E+05 -0.5135583E+01  0.3742740E+12              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03  0.7164628E-01  0.4834911E+06  0.1459113E+05 -0.5354393E+01  0.3742740E+12              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03  0.6753020E-01  0.5709415E+06  0.1455840E+05 -0.5555986E+01  0.3742740E+12              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03  0.6346904E-01  0.6581919E+06  0.1452452E+05 -0.5737296E+01  0.3742740E+12              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03  0.5947119E-01  0.7452357E+06  0.1448962E+05 -0.5895269E+01  0.3742740E+12              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03  0.5554502E-01  0.8320673E+06  0.1445385E+05 -0.6026904E+01  0.3742740E+12              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03  0.5169888E-01  0.9186819E+06  0.1441738E+05 -0.6129315E+01  0.3742740E+12              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03  0.4794111E-01  0.1005076E+07  0.1438040E+05 -0.6199784E+01  0.3742740E+12              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03  0.4428001E-01  0.1091247E+07  0.1434309E+05 -0.6235835E+01  0.3742740E+12              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03  0.4072387E-01  0.1177193E+07  0.1430568E+05 -0.6235310E+01  0.3742740E+12              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03  0.3728096E-01  0.1262915E+07  0.1426838E+05 -0.6196451E+01  0.3742740E+12              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03  0.3395953E-01  0.1348414E+07  0.1423144E+05 -0.6117998E+01  0.3742740E+12              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03  0.3076780E-01  0.1433692E+07  0.1419509E+05 -0.5999284E+01  0.3742740E+12              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03  0.2771397E-01  0.1518755E+07  0.1415957E+05 -0.5840353E+01  0.3742740E+12              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03  0.2480622E-01  0.1603607E+07  0.1198597E+05 -0.7186934E+03  0.3742740E+12              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03  0.2205272E-01  0.1662586E+07  0.7948537E+04 -0.6271167E+03  0.3742740E+12              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03  0.1945913E-01  0.1698989E+07  0.4479055E+04 -0.5293771E+03  0.3742740E+12              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03  0.1702896E-01  0.1716335E+07  0.1543017E+04 -0.4493023E+03  0.3742740E+12              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03  0.1476389E-01  0.1717506E+07 -0.1066248E+04 -0.4204526E+03  0.3742740E+12              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03  0.1266401E-01  0.1703540E+07 -0.3495660E+04 -0.3893515E+03  0.3742740E+12              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03  0.1072799E-01  0.1675558E+07 -0.5708052E+04 -0.3481123E+03  0.3742740E+12              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03  0.8953132E-02  0.1635043E+07 -0.7639512E+04 -0.2957079E+03  0.3742740E+12              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03  0.7335546E-02  0.1583883E+07 -0.9266232E+04 -0.2465321E+03  0.3742740E+12              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03  0.5870307E-02  0.1523849E+07 -0.1060790E+05 -0.2006901E+03  0.3742740E+12              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03  0.4551641E-02  0.1456589E+07 -0.1168471E+05 -0.1582458E+03  0.3742740E+12              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03  0.3373079E-02  0.1383632E+07 -0.1251712E+05 -0.1192256E+03  0.3742740E+12              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03  0.2327604E-02  0.1306383E+07 -0.1312566E+05 -0.8362069E+02  0.3742740E+12              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03  0.1407784E-02  0.1226124E+07 -0.1353070E+05 -0.5139130E+02  0.3742740E+12              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03  0.6059007E-03  0.1144015E+07 -0.1375228E+05 -0.2246956E+02  0.3742740E+12              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03 -0.8594409E-04  0.1061097E+07 -0.1380998E+05  0.3236998E+01  0.3742740E+12              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.6757260E-03  0.9782952E+06 -0.1372274E+05  0.2584209E+02  0.3742740E+12              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03 -0.1171409E-02  0.8964239E+06 -0.1350878E+05  0.4547750E+02  0.3742740E+12              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03 -0.1580869E-02  0.8161899E+06 -0.1318548E+05  0.6228994E+02  0.3742740E+12              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03 -0.1911823E-02  0.7381982E+06 -0.1276929E+05  0.7643808E+02  0.3742740E+12              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03 -0.2171772E-02  0.6629583E+06 -0.1227571E+05  0.8808973E+02  0.3742740E+12              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03 -0.2367954E-02  0.5908897E+06 -0.1171918E+05  0.9741920E+02  0.3742740E+12              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03 -0.2507300E-02  0.5223281E+06 -0.1111311E+05  0.1046048E+03  0.3742740E+12              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03 -0.2596405E-02  0.4575324E+06 -0.1046982E+05  0.1098268E+03  0.3742740E+12              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03 -0.2641502E-02  0.3966904E+06 -0.9800540E+04  0.1132650E+03  0.3742740E+12              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03 -0.2648443E-02  0.3399259E+06 -0.9115453E+04  0.1150973E+03  0.3742740E+12              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03 -0.2622688E-02  0.2873049E+06 -0.8423669E+04  0.1154977E+03  0.3742740E+12              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03 -0.2569298E-02  0.2388419E+06 -0.7733270E+04  0.1146353E+03  0.3742740E+12              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03 -0.2492935E-02  0.1945057E+06 -0.7051346E+04  0.1126727E+03  0.3742740E+12              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03 -0.2397863E-02  0.1542257E+06 -0.6384032E+04  0.1097651E+03  0.3742740E+12              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03 -0.2287956E-02  0.1178973E+06 -0.5736558E+04  0.1060598E+03  0.3742740E+12              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03 -0.2166710E-02  0.8538703E+05 -0.5113294E+04  0.1016948E+03  0.3742740E+12              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03 -0.2037250E-02  0.5653777E+05 -0.4517812E+04  0.9679909E+02  0.3742740E+12              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03 -0.1902352E-02  0.3117328E+05 -0.3952939E+04  0.9149179E+02  0.3742740E+12              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03 -0.1764456E-02  0.9102498E+04 -0.3420817E+04  0.8588222E+02  0.3742740E+12              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03 -0.1625685E-02 -0.9876526E+04 -0.2922962E+04  0.8006971E+02  0.3742740E+12              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03 -0.1487863E-02 -0.2597304E+05 -0.2460321E+04  0.7414372E+02  0.3742740E+12              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03 -0.1352539E-02 -0.3940038E+05 -0.2033338E+04  0.6818396E+02  0.3742740E+12              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03 -0.1221006E-02 -0.5037310E+05 -0.1642005E+04  0.6226061E+02  0.3742740E+12              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03 -0.1094317E-02 -0.5910444E+05 -0.1285919E+04  0.5643471E+02  0.3742740E+12              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03 -0.9733137E-03 -0.6580412E+05 -0.9643391E+03  0.5075845E+02  0.3742740E+12              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03 -0.8586397E-03 -0.7067651E+05 -0.6762366E+03  0.4527572E+02  0.3742740E+12              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03 -0.7507637E-03 -0.7391896E+05 -0.4203419E+03  0.4002250E+02  0.3742740E+12              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03 -0.6499978E-03 -0.7572061E+05 -0.1951922E+03  0.3502740E+02  0.3742740E+12              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03 -0.5565152E-03 -0.7626127E+05  0.8266427E+00  0.3031223E+02  0.3742740E+12              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03 -0.4703678E-03 -0.7571069E+05  0.1694409E+03  0.2589251E+02  0.3742740E+12              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03 -0.3915027E-03 -0.7422798E+05  0.3124526E+03  0.2177805E+02  0.3742740E+12              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03 -0.3197774E-03 -0.7196126E+05  0.4317072E+03  0.1797349E+02  0.3742740E+12              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03 -0.2549737E-03 -0.6904749E+05  0.5290643E+03  0.1447887E+02  0.3742740E+12              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03 -0.1968115E-03 -0.6561249E+05  0.6063713E+03  0.1129012E+02  0.3742740E+12              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03 -0.1449603E-03 -0.6177104E+05  0.6654406E+03  0.8399666E+01  0.3742740E+12              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6060000E+03 -0.9905056E-04 -0.5762720E+05  0.7080302E+03  0.5796840E+01  0.3742740E+12              Line 10(102) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03 -0.5868380E-04 -0.5327467E+05  0.7358259E+03  0.3468418E+01  0.3742740E+12              Line 10(103) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6180000E+03 -0.2344133E-04 -0.4879729E+05  0.7504283E+03  0.1399048E+01  0.3742740E+12              Line 10(104) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6240000E+03  0.7107517E-05 -0.4426953E+05  0.7533405E+03 -0.4283160E+00  0.3742740E+12              Line 10(105) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+03  0.3339824E-04 -0.3975720E+05  0.7459595E+03 -0.2032011E+01  0.3742740E+12              Line 10(106) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6360000E+03  0.5586487E-04 -0.3531802E+05  0.7295696E+03 -0.3431292E+01  0.3742740E+12              Line 10(107) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6420000E+03  0.7493440E-04 -0.3100237E+05  0.7053378E+03 -0.4645988E+01  0.3742740E+12              Line 10(108) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03  0.9102192E-04 -0.2685397E+05  0.6743113E+03 -0.5696168E+01  0.3742740E+12              Line 10(109) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6540000E+03  0.1045265E-03 -0.2291063E+05  0.6374173E+03 -0.6601852E+01  0.3742740E+12              Line 10(110) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+03  0.1158273E-03 -0.1920496E+05  0.5954635E+03 -0.7382726E+01  0.3742740E+12              Line 10(111) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6660000E+03  0.1252809E-03 -0.1576507E+05  0.5491417E+03 -0.8057883E+01  0.3742740E+12              Line 10(112) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6720000E+03  0.1332181E-03 -0.1261526E+05  0.4990313E+03 -0.8645586E+01  0.3742740E+12              Line 10(113) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6780000E+03  0.1399420E-03 -0.9776692E+04  0.4456054E+03 -0.9163036E+01  0.3742740E+12              Line 10(114) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03  0.1457254E-03 -0.7267994E+04  0.3892378E+03 -0.9626160E+01  0.3742740E+12              Line 10(115) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6900000E+03  0.1508097E-03 -0.5105838E+04  0.3302112E+03 -0.1004940E+02  0.3742740E+12              Line 10(116) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6960000E+03  0.1554030E-03 -0.3305460E+04  0.2687264E+03 -0.1044553E+02  0.3742740E+12              Line 10(117) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7020000E+03  0.1596782E-03 -0.1881121E+04  0.2049135E+03 -0.1082542E+02  0.3742740E+12              Line 10(118) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7080000E+03  0.1637726E-03 -0.8464973E+03  0.1388436E+03 -0.1119789E+02  0.3742740E+12              Line 10(119) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7140000E+03  0.1677855E-03 -0.2149977E+03  0.7054144E+02 -0.1156950E+02  0.3742740E+12              Line 10(120) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03  0.1717778E-03  0.0000000E+00  0.0000000E+00 -0.1194432E+02  0.3742740E+12              Line 10(121) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.1500000E+05  0.7272423E+00  0.4194206E+07 -0.3268558E+05 -0.2828425E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.1500000E+05  0.1846117E+00 -0.2823358E+07  0.1500000E+05  0.2775558E-16                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
