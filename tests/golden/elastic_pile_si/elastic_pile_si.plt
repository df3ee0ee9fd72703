    3    2    0                                                                                         Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3e : Number of axial thrusts for elastic section
  150            0.5000000E+03  0.0000000E+00                                                           Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section
  0.1070300E+08  0.1070300E+07  0.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.2140600E+08  0.1070300E+07  0.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.3210900E+08  0.1070300E+07  0.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.4281200E+08  0.1070300E+07  0.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.5351500E+08  0.1070300E+07  0.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.6421800E+08  0.1070300E+07  0.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.7492100E+08  0.1070300E+07  0.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.8562400E+08  0.1070300E+07  0.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.9632700E+08  0.1070300E+07  0.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.1070300E+09  0.1070300E+07  0.1000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.1177330E+09  0.1070300E+07  0.1100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.1284360E+09  0.1070300E+07  0.1200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.1391390E+09  0.1070300E+07  0.1300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.1498420E+09  0.1070300E+07  0.1400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.1605450E+09  0.1070300E+07  0.1500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.1712480E+09  0.1070300E+07  0.1600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.1819510E+09  0.1070300E+07  0.1700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.1926540E+09  0.1070300E+07  0.1800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.2033570E+09  0.1070300E+07  0.1900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.2140600E+09  0.1070300E+07  0.2000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.2247630E+09  0.1070300E+07  0.2100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.2354660E+09  0.1070300E+07  0.2200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.2461690E+09  0.1070300E+07  0.2300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.2568720E+09  0.1070300E+07  0.2400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.2675750E+09  0.1070300E+07  0.2500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.2782780E+09  0.1070300E+07  0.2600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.2889810E+09  0.1070300E+07  0.2700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.2996840E+09  0.1070300E+07  0.2800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.3103870E+09  0.1070300E+07  0.2900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.3210900E+09  0.1070300E+07  0.3000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.3317930E+09  0.1070300E+07  0.3100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.3424960E+09  0.1070300E+07  0.3200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.3531990E+09  0.1070300E+07  0.3300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.3639020E+09  0.1070300E+07  0.3400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.3746050E+09  0.1070300E+07  0.3500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.3853080E+09  0.1070300E+07  0.3600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.3960110E+09  0.1070300E+07  0.3700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.4067140E+09  0.1070300E+07  0.3800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.4174170E+09  0.1070300E+07  0.3900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.4281200E+09  0.1070300E+07  0.4000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.4388230E+09  0.1070300E+07  0.4100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.4495260E+09  0.1070300E+07  0.4200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.4602290E+09  0.1070300E+07  0.4300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.4709320E+09  0.1070300E+07  0.4400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.4816350E+09  0.1070300E+07  0.4500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.4923380E+09  0.1070300E+07  0.4600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.5030410E+09  0.1070300E+07  0.4700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.5137440E+09  0.1070300E+07  0.4800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.5244470E+09  0.1070300E+07  0.4900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.5351500E+09  0.1070300E+07  0.5000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.5458530E+09  0.1070300E+07  0.5100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.5565560E+09  0.1070300E+07  0.5200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.5672590E+09  0.1070300E+07  0.5300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.5779620E+09  0.1070300E+07  0.5400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.5886650E+09  0.1070300E+07  0.5500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.5993680E+09  0.1070300E+07  0.5600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.6100710E+09  0.1070300E+07  0.5700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.6207740E+09  0.1070300E+07  0.5800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.6314770E+09  0.1070300E+07  0.5900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.6421800E+09  0.1070300E+07  0.6000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.6528830E+09  0.1070300E+07  0.6100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.6635860E+09  0.1070300E+07  0.6200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.6742890E+09  0.1070300E+07  0.6300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.6849920E+09  0.1070300E+07  0.6400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.6956950E+09  0.1070300E+07  0.6500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.7063980E+09  0.1070300E+07  0.6600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.7171010E+09  0.1070300E+07  0.6700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.7278040E+09  0.1070300E+07  0.6800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.7385070E+09  0.1070300E+07  0.6900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.7492100E+09  0.1070300E+07  0.7000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.7599130E+09  0.1070300E+07  0.7100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.7706160E+09  0.1070300E+07  0.7200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.7813190E+09  0.1070300E+07  0.7300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.7920220E+09  0.1070300E+07  0.7400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.8027250E+09  0.1070300E+07  0.7500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.8134280E+09  0.1070300E+07  0.7600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.8241310E+09  0.1070300E+07  0.7700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.8348340E+09  0.1070300E+07  0.7800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.8455370E+09  0.1070300E+07  0.7900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.8562400E+09  0.1070300E+07  0.8000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.8669430E+09  0.1070300E+07  0.8100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.8776460E+09  0.1070300E+07  0.8200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.8883490E+09  0.1070300E+07  0.8300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.8990520E+09  0.1070300E+07  0.8400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.9097550E+09  0.1070300E+07  0.8500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.9204580E+09  0.1070300E+07  0.8600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.9311610E+09  0.1070300E+07  0.8700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.9418640E+09  0.1070300E+07  0.8800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.9525670E+09  0.1070300E+07  0.8900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.9632700E+09  0.1070300E+07  0.9000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.9739730E+09  0.1070300E+07  0.9100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.9846760E+09  0.1070300E+07  0.9200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.9953790E+09  0.1070300E+07  0.9300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.1006082E+10  0.1070300E+07  0.9400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.1016785E+10  0.1070300E+07  0.9500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.1027488E+10  0.1070300E+07  0.9600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.1038191E+10  0.1070300E+07  0.9700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.1048894E+10  0.1070300E+07  0.9800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.1059597E+10  0.1070300E+07  0.9900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.1070300E+10  0.1070300E+07  0.1000000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.1081003E+10  0.1070300E+07  0.1010000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.1091706E+10  0.1070300E+07  0.1020000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.1102409E+10  0.1070300E+07  0.1030000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.1113112E+10  0.1070300E+07  0.1040000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.1123815E+10  0.1070300E+07  0.1050000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.1134518E+10  0.1070300E+07  0.1060000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.1145221E+10  0.1070300E+07  0.1070000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.1155924E+10  0.1070300E+07  0.1080000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.1166627E+10  0.1070300E+07  0.1090000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.1177330E+10  0.1070300E+07  0.1100000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.1188033E+10  0.1070300E+07  0.1110000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.1198736E+10  0.1070300E+07  0.1120000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.1209439E+10  0.1070300E+07  0.1130000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.1220142E+10  0.1070300E+07  0.1140000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.1230845E+10  0.1070300E+07  0.1150000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.1241548E+10  0.1070300E+07  0.1160000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.1252251E+10  0.1070300E+07  0.1170000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.1262954E+10  0.1070300E+07  0.1180000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.1273657E+10  0.1070300E+07  0.1190000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.1284360E+10  0.1070300E+07  0.1200000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.1295063E+10  0.1070300E+07  0.1210000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.1305766E+10  0.1070300E+07  0.1220000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.1316469E+10  0.1070300E+07  0.1230000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.1327172E+10  0.1070300E+07  0.1240000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.1337875E+10  0.1070300E+07  0.1250000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.1348578E+10  0.1070300E+07  0.1260000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.1359281E+10  0.1070300E+07  0.1270000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.1369984E+10  0.1070300E+07  0.1280000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.1380687E+10  0.1070300E+07  0.1290000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.1391390E+10  0.1070300E+07  0.1300000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.1402093E+10  0.1070300E+07  0.1310000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.1412796E+10  0.1070300E+07  0.1320000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.1423499E+10  0.1070300E+07  0.1330000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.1434202E+10  0.1070300E+07  0.1340000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.1444905E+10  0.1070300E+07  0.1350000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.1455608E+10  0.1070300E+07  0.1360000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.1466311E+10  0.1070300E+07  0.1370000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.1477014E+10  0.1070300E+07  0.1380000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.1487717E+10  0.1070300E+07  0.1390000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.1498420E+10  0.1070300E+07  0.1400000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.1509123E+10  0.1070300E+07  0.1410000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.1519826E+10  0.1070300E+07  0.1420000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.1530529E+10  0.1070300E+07  0.1430000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.1541232E+10  0.1070300E+07  0.1440000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.1551935E+10  0.1070300E+07  0.1450000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.1562638E+10  0.1070300E+07  0.1460000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.1573341E+10  0.1070300E+07  0.1470000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.1584044E+10  0.1070300E+07  0.1480000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.1594747E+10  0.1070300E+07  0.1490000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.1605450E+10  0.1070300E+07  0.1500000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=150
    0                                                                                                   Line 6 : number of output p-y curves
    3  151    2                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.9482195E-02  0.1500000E+03  0.3000000E+03 -0.1733345E+03  0.1070300E+07              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.8945194E-02  0.2068018E+03  0.2663147E+03 -0.1635182E+03  0.1070300E+07              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.8415922E-02  0.2570590E+03  0.2345786E+03 -0.1538431E+03  0.1070300E+07              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.7896257E-02  0.3011577E+03  0.2047599E+03 -0.1443436E+03  0.1070300E+07              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.7387846E-02  0.3394770E+03  0.1768206E+03 -0.1350498E+03  0.1070300E+07              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.6892123E-02  0.3723880E+03  0.1507168E+03 -0.1259880E+03  0.1070300E+07              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.6410317E-02  0.4002525E+03  0.1264000E+03 -0.1171806E+03  0.1070300E+07              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.5943470E-02  0.4234223E+03  0.1038172E+03 -0.1086466E+03  0.1070300E+07              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.5492447E-02  0.4422384E+03  0.8291238E+02 -0.1004019E+03  0.1070300E+07              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.5057952E-02  0.4570301E+03  0.6362625E+02 -0.9245935E+02  0.1070300E+07              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.4640537E-02  0.4681148E+03  0.4589742E+02 -0.8482901E+02  0.1070300E+07              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.4240616E-02  0.4757977E+03  0.2966267E+02 -0.7751847E+02  0.1070300E+07              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.3858478E-02  0.4803709E+03  0.1485752E+02 -0.7053298E+02  0.1070300E+07              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.3494293E-02  0.4821139E+03  0.1416659E+01 -0.6387567E+02  0.1070300E+07              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.3148125E-02  0.4812928E+03 -0.1072568E+02 -0.5754772E+02  0.1070300E+07              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.2819944E-02  0.4781608E+03 -0.2163531E+02 -0.5154858E+02  0.1070300E+07              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.2509634E-02  0.4729579E+03 -0.3137778E+02 -0.4587611E+02  0.1070300E+07              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.2216999E-02  0.4659111E+03 -0.4001807E+02 -0.4052675E+02  0.1070300E+07              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.1941777E-02  0.4572346E+03 -0.4762031E+02 -0.3549569E+02  0.1070300E+07              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.1683643E-02  0.4471297E+03 -0.5424758E+02 -0.3077699E+02  0.1070300E+07              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.1442219E-02  0.4357853E+03 -0.5996165E+02 -0.2636377E+02  0.1070300E+07              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.1217082E-02  0.4233783E+03 -0.6482286E+02 -0.2224826E+02  0.1070300E+07              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.1007768E-02  0.4100734E+03 -0.6888988E+02 -0.1842199E+02  0.1070300E+07              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01  0.8137786E-03  0.3960240E+03 -0.7221967E+02 -0.1487587E+02  0.1070300E+07              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01  0.6345902E-03  0.3813721E+03 -0.7486728E+02 -0.1160031E+02  0.1070300E+07              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01  0.4696547E-03  0.3662491E+03 -0.7688584E+02 -0.8585287E+01  0.1070300E+07              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01  0.3184069E-03  0.3507759E+03 -0.7832642E+02 -0.5820477E+01  0.1070300E+07              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.1802685E-03  0.3350633E+03 -0.7923800E+02 -0.3295308E+01  0.1070300E+07              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01  0.5465236E-04  0.3192126E+03 -0.7966743E+02 -0.9990451E+00  0.1070300E+07              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01 -0.5903395E-04  0.3033159E+03 -0.7965943E+02  0.1079141E+01  0.1070300E+07              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01 -0.1613845E-03  0.2874568E+03 -0.7925650E+02  0.2950109E+01  0.1070300E+07              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01 -0.2529921E-03  0.2717103E+03 -0.7849902E+02  0.4624695E+01  0.1070300E+07              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01 -0.3344450E-03  0.2561437E+03 -0.7742518E+02  0.6113655E+01  0.1070300E+07              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01 -0.4063252E-03  0.2408169E+03 -0.7607106E+02  0.7427625E+01  0.1070300E+07              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01 -0.4692055E-03  0.2257827E+03 -0.7447059E+02  0.8577076E+01  0.1070300E+07              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01 -0.5236476E-03  0.2110873E+03 -0.7265565E+02  0.9572278E+01  0.1070300E+07              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01 -0.5702008E-03  0.1967709E+03 -0.7065610E+02  0.1042327E+02  0.1070300E+07              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01 -0.6094001E-03  0.1828678E+03 -0.6849979E+02  0.1113983E+02  0.1070300E+07              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01 -0.6417652E-03  0.1694068E+03 -0.6621266E+02  0.1173147E+02  0.1070300E+07              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01 -0.6677991E-03  0.1564119E+03 -0.6381877E+02  0.1220737E+02  0.1070300E+07              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01 -0.6879875E-03  0.1439024E+03 -0.6134039E+02  0.1257641E+02  0.1070300E+07              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01 -0.7027978E-03  0.1318933E+03 -0.5879804E+02  0.1284714E+02  0.1070300E+07              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01 -0.7126789E-03  0.1203955E+03 -0.5621055E+02  0.1302777E+02  0.1070300E+07              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01 -0.7180606E-03  0.1094167E+03 -0.5359516E+02  0.1312615E+02  0.1070300E+07              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01 -0.7193530E-03  0.9896081E+02 -0.5096756E+02  0.1314977E+02  0.1070300E+07              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01 -0.7169470E-03  0.8902909E+02 -0.4834201E+02  0.1310579E+02  0.1070300E+07              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01 -0.7112137E-03  0.7961994E+02 -0.4573133E+02  0.1300099E+02  0.1070300E+07              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01 -0.7025049E-03  0.7072934E+02 -0.4314705E+02  0.1284179E+02  0.1070300E+07              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01 -0.6911526E-03  0.6235109E+02 -0.4059945E+02  0.1263427E+02  0.1070300E+07              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01 -0.6774702E-03  0.5447704E+02 -0.3809760E+02  0.1238416E+02  0.1070300E+07              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02 -0.6617518E-03  0.4709735E+02 -0.3564951E+02  0.1209682E+02  0.1070300E+07              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02 -0.6442732E-03  0.4020064E+02 -0.3326209E+02  0.1177731E+02  0.1070300E+07              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02 -0.6252923E-03  0.3377428E+02 -0.3094133E+02  0.1143034E+02  0.1070300E+07              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02 -0.6050491E-03  0.2780450E+02 -0.2869226E+02  0.1106030E+02  0.1070300E+07              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02 -0.5837667E-03  0.2227661E+02 -0.2651911E+02  0.1067126E+02  0.1070300E+07              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02 -0.5616519E-03  0.1717516E+02 -0.2442528E+02  0.1026700E+02  0.1070300E+07              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02 -0.5388951E-03  0.1248406E+02 -0.2241348E+02  0.9851003E+01  0.1070300E+07              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02 -0.5156718E-03  0.8186777E+01 -0.2048573E+02  0.9426481E+01  0.1070300E+07              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02 -0.4921425E-03  0.4266395E+01 -0.1864345E+02  0.8996366E+01  0.1070300E+07              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02 -0.4684538E-03  0.7057883E+00 -0.1688748E+02  0.8563336E+01  0.1070300E+07              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02 -0.4447387E-03 -0.2512298E+01 -0.1521816E+02  0.8129824E+01  0.1070300E+07              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02 -0.4211175E-03 -0.5405145E+01 -0.1363538E+02  0.7698028E+01  0.1070300E+07              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02 -0.3976983E-03 -0.7989969E+01 -0.1213858E+02  0.7269925E+01  0.1070300E+07              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02 -0.3745777E-03 -0.1028385E+02 -0.1072686E+02  0.6847281E+01  0.1070300E+07              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02 -0.3518415E-03 -0.1230364E+02 -0.9398967E+01  0.6431662E+01  0.1070300E+07              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02 -0.3295650E-03 -0.1406594E+02 -0.8153356E+01  0.6024449E+01  0.1070300E+07              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02 -0.3078143E-03 -0.1558700E+02 -0.6988227E+01  0.5626845E+01  0.1070300E+07              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02 -0.2866460E-03 -0.1688269E+02 -0.5901553E+01  0.5239890E+01  0.1070300E+07              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02 -0.2661088E-03 -0.1796847E+02 -0.4891117E+01  0.4864468E+01  0.1070300E+07              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.2462430E-03 -0.1885934E+02 -0.3954538E+01  0.4501322E+01  0.1070300E+07              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02 -0.2270821E-03 -0.1956980E+02 -0.3089300E+01  0.4151061E+01  0.1070300E+07              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02 -0.2086526E-03 -0.2011385E+02 -0.2292777E+01  0.3814169E+01  0.1070300E+07              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.1909747E-03 -0.2050497E+02 -0.1562258E+01  0.3491018E+01  0.1070300E+07              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02 -0.1740632E-03 -0.2075605E+02 -0.8949691E+00  0.3181875E+01  0.1070300E+07              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02 -0.1579274E-03 -0.2087948E+02 -0.2880902E+00  0.2886913E+01  0.1070300E+07              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02 -0.1425719E-03 -0.2088703E+02  0.2612225E+00  0.2606215E+01  0.1070300E+07              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02 -0.1279971E-03 -0.2078995E+02  0.7558226E+00  0.2339786E+01  0.1070300E+07              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02 -0.1141992E-03 -0.2059889E+02  0.1198557E+01  0.2087561E+01  0.1070300E+07              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02 -0.1011711E-03 -0.2032394E+02  0.1592254E+01  0.1849408E+01  0.1070300E+07              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02 -0.8890259E-04 -0.1997464E+02  0.1939709E+01  0.1625139E+01  0.1070300E+07              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02 -0.7738060E-04 -0.1955995E+02  0.2243674E+01  0.1414517E+01  0.1070300E+07              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02 -0.6658961E-04 -0.1908832E+02  0.2506852E+01  0.1217258E+01  0.1070300E+07              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02 -0.5651201E-04 -0.1856765E+02  0.2731882E+01  0.1033040E+01  0.1070300E+07              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02 -0.4712833E-04 -0.1800530E+02  0.2921336E+01  0.8615058E+00  0.1070300E+07              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02 -0.3841755E-04 -0.1740816E+02  0.3077714E+01  0.7022729E+00  0.1070300E+07              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02 -0.3035737E-04 -0.1678260E+02  0.3203435E+01  0.5549327E+00  0.1070300E+07              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02 -0.2292440E-04 -0.1613453E+02  0.3300834E+01  0.4190580E+00  0.1070300E+07              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02 -0.1609442E-04 -0.1546940E+02  0.3372160E+01  0.2942059E+00  0.1070300E+07              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02 -0.9842568E-05 -0.1479221E+02  0.3419573E+01  0.1799221E+00  0.1070300E+07              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02 -0.4143544E-05 -0.1410755E+02  0.3445140E+01  0.7574399E-01  0.1070300E+07              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.1028242E-05 -0.1341959E+02  0.3450834E+01 -0.1879626E-01  0.1070300E+07              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1820000E+02  0.5698502E-05 -0.1273213E+02  0.3438538E+01 -0.1041686E+00  0.1070300E+07              Line 10( 92) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1840000E+02  0.9892928E-05 -0.1204861E+02  0.3410037E+01 -0.1808427E+00  0.1070300E+07              Line 10( 93) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1860000E+02  0.1363706E-04 -0.1137209E+02  0.3367024E+01 -0.2492855E+00  0.1070300E+07              Line 10( 94) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1880000E+02  0.1695620E-04 -0.1070533E+02  0.3311099E+01 -0.3099593E+00  0.1070300E+07              Line 10( 95) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+02  0.1987524E-04 -0.1005077E+02  0.3243772E+01 -0.3633194E+00  0.1070300E+07              Line 10( 96) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1920000E+02  0.2241866E-04 -0.9410552E+01  0.3166458E+01 -0.4098131E+00  0.1070300E+07              Line 10( 97) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1940000E+02  0.2461038E-04 -0.8786552E+01  0.3080489E+01 -0.4498778E+00  0.1070300E+07              Line 10( 98) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1960000E+02  0.2647373E-04 -0.8180384E+01  0.2987108E+01 -0.4839397E+00  0.1070300E+07              Line 10( 99) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02  0.2803135E-04 -0.7593420E+01  0.2887472E+01 -0.5124131E+00  0.1070300E+07              Line 10(100) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+02  0.2930518E-04 -0.7026810E+01  0.2782661E+01 -0.5356988E+00  0.1070300E+07              Line 10(101) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2020000E+02  0.3031641E-04 -0.6481498E+01  0.2673673E+01 -0.5541840E+00  0.1070300E+07              Line 10(102) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2040000E+02  0.3108540E-04 -0.5958231E+01  0.2561430E+01 -0.5682412E+00  0.1070300E+07              Line 10(103) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2060000E+02  0.3163172E-04 -0.5457583E+01  0.2446783E+01 -0.5782279E+00  0.1070300E+07              Line 10(104) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2080000E+02  0.3197407E-04 -0.4979962E+01  0.2330512E+01 -0.5844861E+00  0.1070300E+07              Line 10(105) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+02  0.3213031E-04 -0.4525628E+01  0.2213329E+01 -0.5873421E+00  0.1070300E+07              Line 10(106) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2120000E+02  0.3211742E-04 -0.4094702E+01  0.2095884E+01 -0.5871064E+00  0.1070300E+07              Line 10(107) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2140000E+02  0.3195149E-04 -0.3687185E+01  0.1978766E+01 -0.5840733E+00  0.1070300E+07              Line 10(108) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2160000E+02  0.3164777E-04 -0.3302961E+01  0.1862507E+01 -0.5785211E+00  0.1070300E+07              Line 10(109) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2180000E+02  0.3122060E-04 -0.2941817E+01  0.1747584E+01 -0.5707125E+00  0.1070300E+07              Line 10(110) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+02  0.3068349E-04 -0.2603446E+01  0.1634423E+01 -0.5608942E+00  0.1070300E+07              Line 10(111) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2220000E+02  0.3004908E-04 -0.2287462E+01  0.1523404E+01 -0.5492972E+00  0.1070300E+07              Line 10(112) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2240000E+02  0.2932918E-04 -0.1993407E+01  0.1414860E+01 -0.5361375E+00  0.1070300E+07              Line 10(113) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2260000E+02  0.2853479E-04 -0.1720760E+01  0.1309085E+01 -0.5216159E+00  0.1070300E+07              Line 10(114) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2280000E+02  0.2767608E-04 -0.1468946E+01  0.1206331E+01 -0.5059188E+00  0.1070300E+07              Line 10(115) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2300000E+02  0.2676248E-04 -0.1237342E+01  0.1106818E+01 -0.4892181E+00  0.1070300E+07              Line 10(116) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2320000E+02  0.2580263E-04 -0.1025283E+01  0.1010729E+01 -0.4716721E+00  0.1070300E+07              Line 10(117) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2340000E+02  0.2480447E-04 -0.8320712E+00  0.9182189E+00 -0.4534257E+00  0.1070300E+07              Line 10(118) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2360000E+02  0.2377521E-04 -0.6569813E+00  0.8294153E+00 -0.4346108E+00  0.1070300E+07              Line 10(119) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2380000E+02  0.2272139E-04 -0.4992635E+00  0.7444195E+00 -0.4153471E+00  0.1070300E+07              Line 10(120) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+02  0.2164892E-04 -0.3581503E+00  0.6633106E+00 -0.3957423E+00  0.1070300E+07              Line 10(121) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2420000E+02  0.2056306E-04 -0.2328601E+00  0.5861471E+00 -0.3758928E+00  0.1070300E+07              Line 10(122) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2440000E+02  0.1946850E-04 -0.1226013E+00  0.5129694E+00 -0.3558842E+00  0.1070300E+07              Line 10(123) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2460000E+02  0.1836936E-04 -0.2657554E-01  0.4438017E+00 -0.3357919E+00  0.1070300E+07              Line 10(124) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2480000E+02  0.1726923E-04  0.5601904E-01  0.3786544E+00 -0.3156814E+00  0.1070300E+07              Line 10(125) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2500000E+02  0.1617118E-04  0.1259853E+00  0.3175253E+00 -0.2956092E+00  0.1070300E+07              Line 10(126) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2520000E+02  0.1507785E-04  0.1841249E+00  0.2604021E+00 -0.2756231E+00  0.1070300E+07              Line 10(127) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2540000E+02  0.1399140E-04  0.2312360E+00  0.2072635E+00 -0.2557627E+00  0.1070300E+07              Line 10(128) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2560000E+02  0.1291359E-04  0.2681124E+00  0.1580812E+00 -0.2360604E+00  0.1070300E+07              Line 10(129) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2580000E+02  0.1184580E-04  0.2955413E+00  0.1128211E+00 -0.2165412E+00  0.1070300E+07              Line 10(130) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+02  0.1078905E-04  0.3143031E+00  0.7144456E-01 -0.1972239E+00  0.1070300E+07              Line 10(131) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2620000E+02  0.9744053E-05  0.3251700E+00  0.3391004E-01 -0.1781213E+00  0.1070300E+07              Line 10(132) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2640000E+02  0.8711206E-05  0.3289060E+00  0.1738275E-03 -0.1592409E+00  0.1070300E+07              Line 10(133) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2660000E+02  0.7690652E-05  0.3262663E+00 -0.2980877E-01 -0.1405851E+00  0.1070300E+07              Line 10(134) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2680000E+02  0.6682292E-05  0.3179970E+00 -0.5608251E-01 -0.1221523E+00  0.1070300E+07              Line 10(135) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2700000E+02  0.5685815E-05  0.3048357E+00 -0.7869141E-01 -0.1039367E+00  0.1070300E+07              Line 10(136) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2720000E+02  0.4700731E-05  0.2875112E+00 -0.9767802E-01 -0.8592937E-01  0.1070300E+07              Line 10(137) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2740000E+02  0.3726393E-05  0.2667442E+00 -0.1130828E+00 -0.6811846E-01  0.1070300E+07              Line 10(138) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2760000E+02  0.2762023E-05  0.2432474E+00 -0.1249436E+00 -0.5048978E-01  0.1070300E+07              Line 10(139) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2780000E+02  0.1806744E-05  0.2177265E+00 -0.1332953E+00 -0.3302728E-01  0.1070300E+07              Line 10(140) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+02  0.8596021E-06  0.1908805E+00 -0.1381694E+00 -0.1571353E-01  0.1070300E+07              Line 10(141) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2820000E+02 -0.8040614E-07  0.1634024E+00 -0.1395938E+00  0.1469824E-02  0.1070300E+07              Line 10(142) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2840000E+02 -0.1014308E-05  0.1359800E+00 -0.1375926E+00  0.1854154E-01  0.1070300E+07              Line 10(143) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2860000E+02 -0.1943127E-05  0.1092967E+00 -0.1321865E+00  0.3552036E-01  0.1070300E+07              Line 10(144) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2880000E+02 -0.2867862E-05  0.8403215E-01 -0.1233920E+00  0.5242451E-01  0.1070300E+07              Line 10(145) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2900000E+02 -0.3789456E-05  0.6086304E-01 -0.1112224E+00  0.6927126E-01  0.1070300E+07              Line 10(146) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2920000E+02 -0.4708776E-05  0.4046365E-01 -0.9568762E-01  0.8607642E-01  0.1070300E+07              Line 10(147) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2940000E+02 -0.5626583E-05  0.2350655E-01 -0.7679459E-01  0.1028539E+00  0.1070300E+07              Line 10(148) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2960000E+02 -0.6543512E-05  0.1066318E-01 -0.5454765E-01  0.1196154E+00  0.1070300E+07              Line 10(149) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2980000E+02 -0.7460042E-05  0.2604223E-02 -0.2894915E-01  0.1363696E+00  0.1070300E+07              Line 10(150) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+02 -0.8376476E-05  0.0000000E+00  0.0000000E+00  0.1531220E+00  0.1070300E+07              Line 10(151) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.4201649E-02 -0.5869404E+03  0.3000000E+03 -0.7680614E+02  0.1070300E+07              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.4190681E-02 -0.5284711E+03  0.2846588E+03 -0.7660565E+02  0.1070300E+07              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.4159963E-02 -0.4730560E+03  0.2693938E+03 -0.7604412E+02  0.1070300E+07              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.4111565E-02 -0.4206740E+03  0.2542735E+03 -0.7515941E+02  0.1070300E+07              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.4047446E-02 -0.3712904E+03  0.2393588E+03 -0.7398731E+02  0.1070300E+07              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.3969451E-02 -0.3248594E+03  0.2247039E+03 -0.7256156E+02  0.1070300E+07              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.3879314E-02 -0.2813248E+03  0.2103564E+03 -0.7091387E+02  0.1070300E+07              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.3778664E-02 -0.2406214E+03  0.1963576E+03 -0.6907398E+02  0.1070300E+07              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.3669021E-02 -0.2026766E+03  0.1827432E+03 -0.6706971E+02  0.1070300E+07              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.3551804E-02 -0.1674107E+03  0.1695436E+03 -0.6492698E+02  0.1070300E+07              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.3428330E-02 -0.1347388E+03  0.1567839E+03 -0.6266987E+02  0.1070300E+07              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.3299821E-02 -0.1045712E+03  0.1444848E+03 -0.6032072E+02  0.1070300E+07              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.3167403E-02 -0.7681440E+02  0.1326627E+03 -0.5790013E+02  0.1070300E+07              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.3032115E-02 -0.5137221E+02  0.1213300E+03 -0.5542705E+02  0.1070300E+07              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.2894906E-02 -0.2814614E+02  0.1104954E+03 -0.5291889E+02  0.1070300E+07              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.2756646E-02 -0.7036305E+01  0.1001644E+03 -0.5039149E+02  0.1070300E+07              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.2618123E-02  0.1205800E+02  0.9033931E+02 -0.4785929E+02  0.1070300E+07              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.2480050E-02  0.2923772E+02  0.8101985E+02 -0.4533532E+02  0.1070300E+07              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.2343071E-02  0.4460347E+02  0.7220319E+02 -0.4283133E+02  0.1070300E+07              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.2207758E-02  0.5825514E+02  0.6388427E+02 -0.4035781E+02  0.1070300E+07              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.2074622E-02  0.7029140E+02  0.5605608E+02 -0.3792409E+02  0.1070300E+07              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.1944113E-02  0.8080939E+02  0.4870983E+02 -0.3553839E+02  0.1070300E+07              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.1816625E-02  0.8990434E+02  0.4183521E+02 -0.3320790E+02  0.1070300E+07              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01  0.1692496E-02  0.9766928E+02  0.3542053E+02 -0.3093882E+02  0.1070300E+07              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01  0.1572017E-02  0.1041949E+03  0.2945300E+02 -0.2873648E+02  0.1070300E+07              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01  0.1455433E-02  0.1095690E+03  0.2391883E+02 -0.2660531E+02  0.1070300E+07              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01  0.1342943E-02  0.1138769E+03  0.1880339E+02 -0.2454900E+02  0.1070300E+07              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.1234709E-02  0.1172007E+03  0.1409145E+02 -0.2257049E+02  0.1070300E+07              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01  0.1130856E-02  0.1196195E+03  0.9767193E+01 -0.2067204E+02  0.1070300E+07              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01  0.1031473E-02  0.1212092E+03  0.5814456E+01 -0.1885532E+02  0.1070300E+07              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01  0.9366195E-03  0.1220424E+03  0.2216784E+01 -0.1712140E+02  0.1070300E+07              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01  0.8463273E-03  0.1221885E+03 -0.1042443E+01 -0.1547086E+02  0.1070300E+07              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01  0.7606017E-03  0.1217135E+03 -0.3979909E+01 -0.1390380E+02  0.1070300E+07              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01  0.6794248E-03  0.1206800E+03 -0.6612278E+01 -0.1241989E+02  0.1070300E+07              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01  0.6027581E-03  0.1191475E+03 -0.8956108E+01 -0.1101842E+02  0.1070300E+07              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01  0.5305442E-03  0.1171720E+03 -0.1102778E+02 -0.9698348E+01  0.1070300E+07              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01  0.4627094E-03  0.1148064E+03 -0.1284345E+02 -0.8458328E+01  0.1070300E+07              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01  0.3991652E-03  0.1121003E+03 -0.1441896E+02 -0.7296740E+01  0.1070300E+07              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01  0.3398105E-03  0.1091003E+03 -0.1576981E+02 -0.6211735E+01  0.1070300E+07              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01  0.2845331E-03  0.1058497E+03 -0.1691111E+02 -0.5201266E+01  0.1070300E+07              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01  0.2332117E-03  0.1023891E+03 -0.1785754E+02 -0.4263109E+01  0.1070300E+07              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01  0.1857168E-03  0.9875610E+02 -0.1862335E+02 -0.3394903E+01  0.1070300E+07              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01  0.1419127E-03  0.9498543E+02 -0.1922225E+02 -0.2594163E+01  0.1070300E+07              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01  0.1016584E-03  0.9110922E+02 -0.1966750E+02 -0.1858316E+01  0.1070300E+07              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01  0.6480915E-04  0.8715698E+02 -0.1997180E+02 -0.1184711E+01  0.1070300E+07              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.3121719E-04  0.8315572E+02 -0.2014734E+02 -0.5706502E+00  0.1070300E+07              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01  0.7329753E-06  0.7913008E+02 -0.2020574E+02 -0.1339879E-01  0.1070300E+07              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01 -0.2679393E-04  0.7510243E+02 -0.2015810E+02  0.4897930E+00  0.1070300E+07              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01 -0.5151406E-04  0.7109297E+02 -0.2001496E+02  0.9416769E+00  0.1070300E+07              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01 -0.7357724E-04  0.6711984E+02 -0.1978629E+02  0.1344992E+01  0.1070300E+07              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02 -0.9313198E-04  0.6319926E+02 -0.1948155E+02  0.1702453E+01  0.1070300E+07              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02 -0.1103248E-03  0.5934560E+02 -0.1910963E+02  0.2016737E+01  0.1070300E+07              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02 -0.1252997E-03  0.5557149E+02 -0.1867891E+02  0.2290479E+01  0.1070300E+07              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02 -0.1381978E-03  0.5188797E+02 -0.1819723E+02  0.2526255E+01  0.1070300E+07              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02 -0.1491566E-03  0.4830453E+02 -0.1767195E+02  0.2726583E+01  0.1070300E+07              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02 -0.1583102E-03  0.4482925E+02 -0.1710990E+02  0.2893910E+01  0.1070300E+07              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02 -0.1657884E-03  0.4146888E+02 -0.1651745E+02  0.3030612E+01  0.1070300E+07              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02 -0.1717168E-03  0.3822897E+02 -0.1590049E+02  0.3138983E+01  0.1070300E+07              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02 -0.1762165E-03  0.3511390E+02 -0.1526447E+02  0.3221237E+01  0.1070300E+07              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02 -0.1794038E-03  0.3212703E+02 -0.1461439E+02  0.3279502E+01  0.1070300E+07              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02 -0.1813905E-03  0.2927073E+02 -0.1395486E+02  0.3315819E+01  0.1070300E+07              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02 -0.1822833E-03  0.2654653E+02 -0.1329006E+02  0.3332139E+01  0.1070300E+07              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02 -0.1821840E-03  0.2395511E+02 -0.1262382E+02  0.3330323E+01  0.1070300E+07              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02 -0.1811893E-03  0.2149645E+02 -0.1195957E+02  0.3312141E+01  0.1070300E+07              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02 -0.1793914E-03  0.1916988E+02 -0.1130043E+02  0.3279274E+01  0.1070300E+07              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02 -0.1768769E-03  0.1697412E+02 -0.1064917E+02  0.3233310E+01  0.1070300E+07              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02 -0.1737281E-03  0.1490738E+02 -0.1000826E+02  0.3175750E+01  0.1070300E+07              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02 -0.1700222E-03  0.1296739E+02 -0.9379889E+01  0.3108006E+01  0.1070300E+07              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02 -0.1658317E-03  0.1115148E+02 -0.8765948E+01  0.3031403E+01  0.1070300E+07              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.1612244E-03  0.9456612E+01 -0.8168090E+01  0.2947181E+01  0.1070300E+07              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02 -0.1562636E-03  0.7879458E+01 -0.7587722E+01  0.2856499E+01  0.1070300E+07              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02 -0.1510084E-03  0.6416416E+01 -0.7026028E+01  0.2760434E+01  0.1070300E+07              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.1455134E-03  0.5063671E+01 -0.6483986E+01  0.2659986E+01  0.1070300E+07              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02 -0.1398292E-03  0.3817232E+01 -0.5962380E+01  0.2556078E+01  0.1070300E+07              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02 -0.1340023E-03  0.2672964E+01 -0.5461816E+01  0.2449562E+01  0.1070300E+07              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02 -0.1280755E-03  0.1626628E+01 -0.4982738E+01  0.2341220E+01  0.1070300E+07              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02 -0.1220879E-03  0.6739114E+00 -0.4525439E+01  0.2231767E+01  0.1070300E+07              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02 -0.1160751E-03 -0.1895475E+00 -0.4090077E+01  0.2121853E+01  0.1070300E+07              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02 -0.1100694E-03 -0.9681287E+00 -0.3676685E+01  0.2012069E+01  0.1070300E+07              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02 -0.1040999E-03 -0.1666209E+01 -0.3285183E+01  0.1902946E+01  0.1070300E+07              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02 -0.9819267E-04 -0.2288140E+01 -0.2915393E+01  0.1794962E+01  0.1070300E+07              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02 -0.9237094E-04 -0.2838231E+01 -0.2567042E+01  0.1688541E+01  0.1070300E+07              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02 -0.8665529E-04 -0.3320726E+01 -0.2239782E+01  0.1584059E+01  0.1070300E+07              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02 -0.8106374E-04 -0.3739797E+01 -0.1933192E+01  0.1481845E+01  0.1070300E+07              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02 -0.7561195E-04 -0.4099524E+01 -0.1646789E+01  0.1382186E+01  0.1070300E+07              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02 -0.7031338E-04 -0.4403888E+01 -0.1380037E+01  0.1285329E+01  0.1070300E+07              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02 -0.6517939E-04 -0.4656756E+01 -0.1132357E+01  0.1191479E+01  0.1070300E+07              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02 -0.6021943E-04 -0.4861877E+01 -0.9031275E+00  0.1100811E+01  0.1070300E+07              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02 -0.5544118E-04 -0.5022876E+01 -0.6916999E+00  0.1013465E+01  0.1070300E+07              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02 -0.5085065E-04 -0.5143242E+01 -0.4973984E+00  0.9295498E+00  0.1070300E+07              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02 -0.4645233E-04 -0.5226330E+01 -0.3195286E+00  0.8491486E+00  0.1070300E+07              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1820000E+02 -0.4224934E-04 -0.5275354E+01 -0.1573819E+00  0.7723179E+00  0.1070300E+07              Line 10( 92) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1840000E+02 -0.3824350E-04 -0.5293387E+01 -0.1024101E-01  0.6990911E+00  0.1070300E+07              Line 10( 93) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1860000E+02 -0.3443548E-04 -0.5283357E+01  0.1226162E+00  0.6294806E+00  0.1070300E+07              Line 10( 94) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1880000E+02 -0.3082492E-04 -0.5248050E+01  0.2419122E+00  0.5634796E+00  0.1070300E+07              Line 10( 95) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+02 -0.2741050E-04 -0.5190105E+01  0.3483665E+00  0.5010639E+00  0.1070300E+07              Line 10( 96) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1920000E+02 -0.2419004E-04 -0.5112020E+01  0.4426923E+00  0.4421940E+00  0.1070300E+07              Line 10( 97) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1940000E+02 -0.2116063E-04 -0.5016153E+01  0.5255934E+00  0.3868164E+00  0.1070300E+07              Line 10( 98) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1960000E+02 -0.1831869E-04 -0.4904719E+01  0.5977616E+00  0.3348657E+00  0.1070300E+07              Line 10( 99) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02 -0.1566006E-04 -0.4779798E+01  0.6598747E+00  0.2862658E+00  0.1070300E+07              Line 10(100) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+02 -0.1318005E-04 -0.4643338E+01  0.7125944E+00  0.2409314E+00  0.1070300E+07              Line 10(101) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2020000E+02 -0.1087358E-04 -0.4497154E+01  0.7565645E+00  0.1987691E+00  0.1070300E+07              Line 10(102) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2040000E+02 -0.8735185E-05 -0.4342935E+01  0.7924093E+00  0.1596792E+00  0.1070300E+07              Line 10(103) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2060000E+02 -0.6759093E-05 -0.4182247E+01  0.8207329E+00  0.1235562E+00  0.1070300E+07              Line 10(104) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2080000E+02 -0.4939304E-05 -0.4016540E+01  0.8421175E+00  0.9029047E-01  0.1070300E+07              Line 10(105) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+02 -0.3269623E-05 -0.3847145E+01  0.8571234E+00  0.5976871E-01  0.1070300E+07              Line 10(106) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2120000E+02 -0.1743721E-05 -0.3675288E+01  0.8662878E+00  0.3187521E-01  0.1070300E+07              Line 10(107) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2140000E+02 -0.3551735E-06 -0.3502087E+01  0.8701246E+00  0.6492571E-02  0.1070300E+07              Line 10(108) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2160000E+02  0.9024911E-06 -0.3328561E+01  0.8691241E+00 -0.1649754E-01  0.1070300E+07              Line 10(109) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2180000E+02  0.2035758E-05 -0.3155633E+01  0.8637530E+00 -0.3721366E-01  0.1070300E+07              Line 10(110) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+02  0.3051091E-05 -0.2984134E+01  0.8544542E+00 -0.5577395E-01  0.1070300E+07              Line 10(111) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2220000E+02  0.3954899E-05 -0.2814811E+01  0.8416473E+00 -0.7229555E-01  0.1070300E+07              Line 10(112) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2240000E+02  0.4753509E-05 -0.2648327E+01  0.8257283E+00 -0.8689415E-01  0.1070300E+07              Line 10(113) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2260000E+02  0.5453145E-05 -0.2485269E+01  0.8070706E+00 -0.9968348E-01  0.1070300E+07              Line 10(114) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2280000E+02  0.6059899E-05 -0.2326152E+01  0.7860247E+00 -0.1107750E+00  0.1070300E+07              Line 10(115) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2300000E+02  0.6579718E-05 -0.2171422E+01  0.7629195E+00 -0.1202773E+00  0.1070300E+07              Line 10(116) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2320000E+02  0.7018386E-05 -0.2021463E+01  0.7380622E+00 -0.1282961E+00  0.1070300E+07              Line 10(117) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2340000E+02  0.7381506E-05 -0.1876598E+01  0.7117392E+00 -0.1349339E+00  0.1070300E+07              Line 10(118) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2360000E+02  0.7674493E-05 -0.1737095E+01  0.6842168E+00 -0.1402897E+00  0.1070300E+07              Line 10(119) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2380000E+02  0.7902560E-05 -0.1603172E+01  0.6557419E+00 -0.1444588E+00  0.1070300E+07              Line 10(120) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+02  0.8070712E-05 -0.1474997E+01  0.6265428E+00 -0.1475326E+00  0.1070300E+07              Line 10(121) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2420000E+02  0.8183739E-05 -0.1352695E+01  0.5968297E+00 -0.1495987E+00  0.1070300E+07              Line 10(122) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2440000E+02  0.8246212E-05 -0.1236353E+01  0.5667957E+00 -0.1507408E+00  0.1070300E+07              Line 10(123) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2460000E+02  0.8262480E-05 -0.1126016E+01  0.5366178E+00 -0.1510381E+00  0.1070300E+07              Line 10(124) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2480000E+02  0.8236665E-05 -0.1021701E+01  0.5064574E+00 -0.1505662E+00  0.1070300E+07              Line 10(125) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2500000E+02  0.8172667E-05 -0.9233886E+00  0.4764611E+00 -0.1493963E+00  0.1070300E+07              Line 10(126) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2520000E+02  0.8074159E-05 -0.8310350E+00  0.4467619E+00 -0.1475956E+00  0.1070300E+07              Line 10(127) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2540000E+02  0.7944593E-05 -0.7445698E+00  0.4174796E+00 -0.1452272E+00  0.1070300E+07              Line 10(128) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2560000E+02  0.7787200E-05 -0.6638997E+00  0.3887219E+00 -0.1423500E+00  0.1070300E+07              Line 10(129) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2580000E+02  0.7604996E-05 -0.5889112E+00  0.3605850E+00 -0.1390193E+00  0.1070300E+07              Line 10(130) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+02  0.7400782E-05 -0.5194725E+00  0.3331544E+00 -0.1352863E+00  0.1070300E+07              Line 10(131) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2620000E+02  0.7177155E-05 -0.4554355E+00  0.3065060E+00 -0.1311984E+00  0.1070300E+07              Line 10(132) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2640000E+02  0.6936506E-05 -0.3966380E+00  0.2807062E+00 -0.1267993E+00  0.1070300E+07              Line 10(133) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2660000E+02  0.6681034E-05 -0.3429050E+00  0.2558133E+00 -0.1221293E+00  0.1070300E+07              Line 10(134) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2680000E+02  0.6412747E-05 -0.2940508E+00  0.2318779E+00 -0.1172250E+00  0.1070300E+07              Line 10(135) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2700000E+02  0.6133471E-05 -0.2498800E+00  0.2089434E+00 -0.1121198E+00  0.1070300E+07              Line 10(136) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2720000E+02  0.5844855E-05 -0.2101894E+00  0.1870470E+00 -0.1068440E+00  0.1070300E+07              Line 10(137) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2740000E+02  0.5548385E-05 -0.1747687E+00  0.1662202E+00 -0.1014245E+00  0.1070300E+07              Line 10(138) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2760000E+02  0.5245382E-05 -0.1434016E+00  0.1464892E+00 -0.9588559E-01  0.1070300E+07              Line 10(139) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2780000E+02  0.4937021E-05 -0.1158673E+00  0.1278758E+00 -0.9024874E-01  0.1070300E+07              Line 10(140) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+02  0.4624329E-05 -0.9194080E-01  0.1103976E+00 -0.8453273E-01  0.1070300E+07              Line 10(141) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2820000E+02  0.4308201E-05 -0.7139387E-01  0.9406894E-01 -0.7875392E-01  0.1070300E+07              Line 10(142) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2840000E+02  0.3989405E-05 -0.5399577E-01  0.7890091E-01 -0.7292632E-01  0.1070300E+07              Line 10(143) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2860000E+02  0.3668591E-05 -0.3951370E-01  0.6490210E-01 -0.6706184E-01  0.1070300E+07              Line 10(144) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2880000E+02  0.3346300E-05 -0.2771337E-01  0.5207888E-01 -0.6117037E-01  0.1070300E+07              Line 10(145) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2900000E+02  0.3022974E-05 -0.1835934E-01  0.4043584E-01 -0.5525996E-01  0.1070300E+07              Line 10(146) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2920000E+02  0.2698961E-05 -0.1121537E-01  0.2997615E-01 -0.4933701E-01  0.1070300E+07              Line 10(147) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2940000E+02  0.2374529E-05 -0.6044661E-02  0.2070181E-01 -0.4340639E-01  0.1070300E+07              Line 10(148) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2960000E+02  0.2049871E-05 -0.2610098E-02  0.1261400E-01 -0.3747165E-01  0.1070300E+07              Line 10(149) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2980000E+02  0.1725116E-05 -0.6743530E-03  0.5713326E-02 -0.3153512E-01  0.1070300E+07              Line 10(150) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+02  0.1400336E-05  0.0000000E+00  0.0000000E+00 -0.2559814E-01  0.1070300E+07              Line 10(151) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.0000000E+00  0.1000000E-01  0.0000000E+00  0.3568298E+03 -0.1828000E+03  0.1070300E+07              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.9488627E-02  0.6796564E+02  0.3212046E+03 -0.1734521E+03  0.1070300E+07              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.8979795E-02  0.1289919E+03  0.2874443E+03 -0.1641506E+03  0.1070300E+07              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.8475783E-02  0.1834498E+03  0.2555355E+03 -0.1549373E+03  0.1070300E+07              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.7978627E-02  0.2317067E+03  0.2254568E+03 -0.1458493E+03  0.1070300E+07              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.7490130E-02  0.2741253E+03  0.1971799E+03 -0.1369196E+03  0.1070300E+07              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.7011879E-02  0.3110620E+03  0.1706703E+03 -0.1281771E+03  0.1070300E+07              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.6545252E-02  0.3428659E+03  0.1458878E+03 -0.1196472E+03  0.1070300E+07              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.6091440E-02  0.3698774E+03  0.1227880E+03 -0.1113515E+03  0.1070300E+07              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.5651451E-02  0.3924280E+03  0.1013219E+03 -0.1033085E+03  0.1070300E+07              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.5226127E-02  0.4108388E+03  0.8143774E+02 -0.9553361E+02  0.1070300E+07              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.4816158E-02  0.4254207E+03  0.6308044E+02 -0.8803938E+02  0.1070300E+07              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.4422089E-02  0.4364730E+03  0.4619292E+02 -0.8083578E+02  0.1070300E+07              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.4044331E-02  0.4442838E+03  0.3071631E+02 -0.7393037E+02  0.1070300E+07              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.3683177E-02  0.4491290E+03  0.1659042E+02 -0.6732848E+02  0.1070300E+07              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.3338809E-02  0.4512727E+03  0.3754231E+01 -0.6103343E+02  0.1070300E+07              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.3011306E-02  0.4509666E+03 -0.7853779E+01 -0.5504667E+02  0.1070300E+07              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.2700656E-02  0.4484503E+03 -0.1829525E+02 -0.4936800E+02  0.1070300E+07              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.2406767E-02  0.4439508E+03 -0.2763162E+02 -0.4399570E+02  0.1070300E+07              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.2129469E-02  0.4376832E+03 -0.3592386E+02 -0.3892669E+02  0.1070300E+07              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.1868529E-02  0.4298504E+03 -0.4323219E+02 -0.3415670E+02  0.1070300E+07              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.1623653E-02  0.4206432E+03 -0.4961590E+02 -0.2968037E+02  0.1070300E+07              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.1394498E-02  0.4102410E+03 -0.5513308E+02 -0.2549141E+02  0.1070300E+07              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01  0.1180674E-02  0.3988115E+03 -0.5984049E+02 -0.2158272E+02  0.1070300E+07              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01  0.9817553E-03  0.3865112E+03 -0.6379342E+02 -0.1794649E+02  0.1070300E+07              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01  0.7972816E-03  0.3734858E+03 -0.6704550E+02 -0.1457431E+02  0.1070300E+07              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01  0.6267659E-03  0.3598705E+03 -0.6964865E+02 -0.1145728E+02  0.1070300E+07              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.4696997E-03  0.3457902E+03 -0.7165299E+02 -0.8586110E+01  0.1070300E+07              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01  0.3255565E-03  0.3313599E+03 -0.7310672E+02 -0.5951173E+01  0.1070300E+07              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01  0.1937971E-03  0.3166854E+03 -0.7405610E+02 -0.3542611E+01  0.1070300E+07              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01  0.7387316E-04  0.3018633E+03 -0.7454540E+02 -0.1350401E+01  0.1070300E+07              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01 -0.3476936E-04  0.2869815E+03 -0.7461688E+02  0.6355840E+00  0.1070300E+07              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01 -0.1326866E-03  0.2721198E+03 -0.7431077E+02  0.2425511E+01  0.1070300E+07              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01 -0.2204340E-03  0.2573501E+03 -0.7366527E+02  0.4029534E+01  0.1070300E+07              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01 -0.2985635E-03  0.2427367E+03 -0.7271654E+02  0.5457741E+01  0.1070300E+07              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01 -0.3676213E-03  0.2283370E+03 -0.7149876E+02  0.6720118E+01  0.1070300E+07              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01 -0.4281456E-03  0.2142020E+03 -0.7004409E+02  0.7826501E+01  0.1070300E+07              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01 -0.4806645E-03  0.2003759E+03 -0.6838279E+02  0.8786547E+01  0.1070300E+07              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01 -0.5256948E-03  0.1868976E+03 -0.6654316E+02  0.9609701E+01  0.1070300E+07              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01 -0.5637403E-03  0.1738002E+03 -0.6455168E+02  0.1030517E+02  0.1070300E+07              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01 -0.5952904E-03  0.1611117E+03 -0.6243297E+02  0.1088191E+02  0.1070300E+07              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01 -0.6208193E-03  0.1488556E+03 -0.6020992E+02  0.1134858E+02  0.1070300E+07              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01 -0.6407850E-03  0.1370505E+03 -0.5790371E+02  0.1171355E+02  0.1070300E+07              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01 -0.6556289E-03  0.1257115E+03 -0.5553386E+02  0.1198490E+02  0.1070300E+07              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01 -0.6657745E-03  0.1148495E+03 -0.5311834E+02  0.1217036E+02  0.1070300E+07              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01 -0.6716279E-03  0.1044721E+03 -0.5067357E+02  0.1227736E+02  0.1070300E+07              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01 -0.6735769E-03  0.9458395E+02 -0.4821453E+02  0.1231299E+02  0.1070300E+07              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01 -0.6719911E-03  0.8518651E+02 -0.4575483E+02  0.1228400E+02  0.1070300E+07              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01 -0.6672215E-03  0.7627884E+02 -0.4330675E+02  0.1219681E+02  0.1070300E+07              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01 -0.6596013E-03  0.6785762E+02 -0.4088132E+02  0.1205751E+02  0.1070300E+07              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02 -0.6494450E-03  0.5991743E+02 -0.3848838E+02  0.1187185E+02  0.1070300E+07              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02 -0.6370495E-03  0.5245099E+02 -0.3613667E+02  0.1164526E+02  0.1070300E+07              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02 -0.6226937E-03  0.4544938E+02 -0.3383386E+02  0.1138284E+02  0.1070300E+07              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02 -0.6066393E-03  0.3890224E+02 -0.3158664E+02  0.1108937E+02  0.1070300E+07              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02 -0.5891311E-03  0.3279794E+02 -0.2940077E+02  0.1076932E+02  0.1070300E+07              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02 -0.5703971E-03  0.2712381E+02 -0.2728115E+02  0.1042686E+02  0.1070300E+07              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02 -0.5506494E-03  0.2186624E+02 -0.2523188E+02  0.1006587E+02  0.1070300E+07              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02 -0.5300846E-03  0.1701090E+02 -0.2325630E+02  0.9689946E+01  0.1070300E+07              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02 -0.5088840E-03  0.1254284E+02 -0.2135707E+02  0.9302399E+01  0.1070300E+07              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02 -0.4872146E-03  0.8446639E+01 -0.1953620E+02  0.8906283E+01  0.1070300E+07              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02 -0.4652295E-03  0.4706532E+01 -0.1779513E+02  0.8504396E+01  0.1070300E+07              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02 -0.4430686E-03  0.1306514E+01 -0.1613476E+02  0.8099294E+01  0.1070300E+07              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02 -0.4208588E-03 -0.1769557E+01 -0.1455550E+02  0.7693299E+01  0.1070300E+07              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02 -0.3987152E-03 -0.4537863E+01 -0.1305732E+02  0.7288514E+01  0.1070300E+07              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02 -0.3767411E-03 -0.7014544E+01 -0.1163979E+02  0.6886828E+01  0.1070300E+07              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02 -0.3550292E-03 -0.9215620E+01 -0.1030211E+02  0.6489935E+01  0.1070300E+07              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02 -0.3336618E-03 -0.1115693E+02 -0.9043182E+01  0.6099337E+01  0.1070300E+07              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02 -0.3127112E-03 -0.1285405E+02 -0.7861612E+01  0.5716362E+01  0.1070300E+07              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02 -0.2922411E-03 -0.1432228E+02 -0.6755759E+01  0.5342168E+01  0.1070300E+07              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.2723063E-03 -0.1557656E+02 -0.5723767E+01  0.4977758E+01  0.1070300E+07              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02 -0.2529535E-03 -0.1663143E+02 -0.4763592E+01  0.4623991E+01  0.1070300E+07              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02 -0.2342224E-03 -0.1750104E+02 -0.3873034E+01  0.4281585E+01  0.1070300E+07              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.2161453E-03 -0.1819905E+02 -0.3049762E+01  0.3951135E+01  0.1070300E+07              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02 -0.1987483E-03 -0.1873868E+02 -0.2291337E+01  0.3633119E+01  0.1070300E+07              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02 -0.1820517E-03 -0.1913263E+02 -0.1595234E+01  0.3327905E+01  0.1070300E+07              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02 -0.1660701E-03 -0.1939311E+02 -0.9588677E+00  0.3035761E+01  0.1070300E+07              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02 -0.1508132E-03 -0.1953180E+02 -0.3796050E+00  0.2756866E+01  0.1070300E+07              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02 -0.1362864E-03 -0.1955985E+02  0.1452131E+00  0.2491315E+01  0.1070300E+07              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02 -0.1224905E-03 -0.1948787E+02  0.6182572E+00  0.2239126E+01  0.1070300E+07              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02 -0.1094229E-03 -0.1932597E+02  0.1042195E+01  0.2000251E+01  0.1070300E+07              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02 -0.9707765E-04 -0.1908370E+02  0.1419678E+01  0.1774579E+01  0.1070300E+07              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02 -0.8544557E-04 -0.1877009E+02  0.1753330E+01  0.1561945E+01  0.1070300E+07              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02 -0.7451498E-04 -0.1839365E+02  0.2045738E+01  0.1362134E+01  0.1070300E+07              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02 -0.6427180E-04 -0.1796238E+02  0.2299441E+01  0.1174889E+01  0.1070300E+07              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02 -0.5469993E-04 -0.1748378E+02  0.2516921E+01  0.9999148E+00  0.1070300E+07              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02 -0.4578148E-04 -0.1696486E+02  0.2700601E+01  0.8368855E+00  0.1070300E+07              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02 -0.3749705E-04 -0.1641214E+02  0.2852834E+01  0.6854461E+00  0.1070300E+07              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02 -0.2982599E-04 -0.1583170E+02  0.2975901E+01  0.5452190E+00  0.1070300E+07              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02 -0.2274659E-04 -0.1522916E+02  0.3072003E+01  0.4158077E+00  0.1070300E+07              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02 -0.1623636E-04 -0.1460970E+02  0.3143264E+01  0.2968006E+00  0.1070300E+07              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02 -0.1027213E-04 -0.1397809E+02  0.3191722E+01  0.1877745E+00  0.1070300E+07              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1820000E+02 -0.4830292E-05 -0.1333871E+02  0.3219329E+01  0.8829775E-01  0.1070300E+07              Line 10( 92) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1840000E+02  0.1130373E-06 -0.1269555E+02  0.3227952E+01 -0.2066322E-02  0.1070300E+07              Line 10( 93) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1860000E+02  0.4581900E-05 -0.1205224E+02  0.3219370E+01 -0.8375713E-01  0.1070300E+07              Line 10( 94) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1880000E+02  0.8600338E-05 -0.1141205E+02  0.3195273E+01 -0.1572142E+00  0.1070300E+07              Line 10( 95) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+02  0.1219228E-04 -0.1077793E+02  0.3157264E+01 -0.2228748E+00  0.1070300E+07              Line 10( 96) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1920000E+02  0.1538142E-04 -0.1015253E+02  0.3106859E+01 -0.2811723E+00  0.1070300E+07              Line 10( 97) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1940000E+02  0.1819113E-04 -0.9538189E+01  0.3045488E+01 -0.3325338E+00  0.1070300E+07              Line 10( 98) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1960000E+02  0.2064437E-04 -0.8936969E+01  0.2974497E+01 -0.3773791E+00  0.1070300E+07              Line 10( 99) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02  0.2276361E-04 -0.8350677E+01  0.2895147E+01 -0.4161189E+00  0.1070300E+07              Line 10(100) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+02  0.2457077E-04 -0.7780873E+01  0.2808620E+01 -0.4491537E+00  0.1070300E+07              Line 10(101) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2020000E+02  0.2608714E-04 -0.7228890E+01  0.2716017E+01 -0.4768729E+00  0.1070300E+07              Line 10(102) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2040000E+02  0.2733334E-04 -0.6695848E+01  0.2618365E+01 -0.4996534E+00  0.1070300E+07              Line 10(103) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2060000E+02  0.2832930E-04 -0.6182666E+01  0.2516613E+01 -0.5178596E+00  0.1070300E+07              Line 10(104) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2080000E+02  0.2909420E-04 -0.5690083E+01  0.2411643E+01 -0.5318419E+00  0.1070300E+07              Line 10(105) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+02  0.2964644E-04 -0.5218667E+01  0.2304265E+01 -0.5419369E+00  0.1070300E+07              Line 10(106) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2120000E+02  0.3000365E-04 -0.4768831E+01  0.2195225E+01 -0.5484667E+00  0.1070300E+07              Line 10(107) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2140000E+02  0.3018263E-04 -0.4340845E+01  0.2085204E+01 -0.5517385E+00  0.1070300E+07              Line 10(108) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2160000E+02  0.3019938E-04 -0.3934847E+01  0.1974826E+01 -0.5520447E+00  0.1070300E+07              Line 10(109) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2180000E+02  0.3006908E-04 -0.3550858E+01  0.1864655E+01 -0.5496628E+00  0.1070300E+07              Line 10(110) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+02  0.2980608E-04 -0.3188788E+01  0.1755204E+01 -0.5448551E+00  0.1070300E+07              Line 10(111) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2220000E+02  0.2942390E-04 -0.2848454E+01  0.1646931E+01 -0.5378688E+00  0.1070300E+07              Line 10(112) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2240000E+02  0.2893526E-04 -0.2529581E+01  0.1540251E+01 -0.5289366E+00  0.1070300E+07              Line 10(113) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2260000E+02  0.2835209E-04 -0.2231818E+01  0.1435529E+01 -0.5182762E+00  0.1070300E+07              Line 10(114) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2280000E+02  0.2768551E-04 -0.1954744E+01  0.1333093E+01 -0.5060911E+00  0.1070300E+07              Line 10(115) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2300000E+02  0.2694587E-04 -0.1697877E+01  0.1233227E+01 -0.4925706E+00  0.1070300E+07              Line 10(116) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2320000E+02  0.2614278E-04 -0.1460682E+01  0.1136180E+01 -0.4778901E+00  0.1070300E+07              Line 10(117) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2340000E+02  0.2528511E-04 -0.1242575E+01  0.1042170E+01 -0.4622117E+00  0.1070300E+07              Line 10(118) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2360000E+02  0.2438099E-04 -0.1042933E+01  0.9513807E+00 -0.4456845E+00  0.1070300E+07              Line 10(119) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2380000E+02  0.2343789E-04 -0.8610989E+00  0.8639678E+00 -0.4284447E+00  0.1070300E+07              Line 10(120) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+02  0.2246262E-04 -0.6963866E+00  0.7800616E+00 -0.4106166E+00  0.1070300E+07              Line 10(121) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2420000E+02  0.2146132E-04 -0.5480860E+00  0.6997687E+00 -0.3923128E+00  0.1070300E+07              Line 10(122) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2440000E+02  0.2043953E-04 -0.4154676E+00  0.6231739E+00 -0.3736346E+00  0.1070300E+07              Line 10(123) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2460000E+02  0.1940222E-04 -0.2977869E+00  0.5503432E+00 -0.3546725E+00  0.1070300E+07              Line 10(124) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2480000E+02  0.1835378E-04 -0.1942874E+00  0.4813253E+00 -0.3355070E+00  0.1070300E+07              Line 10(125) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2500000E+02  0.1729807E-04 -0.1042047E+00  0.4161537E+00 -0.3162088E+00  0.1070300E+07              Line 10(126) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2520000E+02  0.1623848E-04 -0.2676832E-01  0.3548489E+00 -0.2968393E+00  0.1070300E+07              Line 10(127) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2540000E+02  0.1517788E-04  0.3879496E-01  0.2974198E+00 -0.2774516E+00  0.1070300E+07              Line 10(128) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2560000E+02  0.1411873E-04  0.9325946E-01  0.2438656E+00 -0.2580904E+00  0.1070300E+07              Line 10(129) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2580000E+02  0.1306307E-04  0.1373986E+00  0.1941772E+00 -0.2387929E+00  0.1070300E+07              Line 10(130) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+02  0.1201254E-04  0.1719834E+00  0.1483390E+00 -0.2195893E+00  0.1070300E+07              Line 10(131) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2620000E+02  0.1096844E-04  0.1977815E+00  0.1063298E+00 -0.2005031E+00  0.1070300E+07              Line 10(132) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2640000E+02  0.9931734E-05  0.2155558E+00  0.6812425E-01 -0.1815521E+00  0.1070300E+07              Line 10(133) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2660000E+02  0.8903081E-05  0.2260639E+00  0.3369421E-01 -0.1627483E+00  0.1070300E+07              Line 10(134) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2680000E+02  0.7882878E-05  0.2300579E+00  0.3009478E-02 -0.1440990E+00  0.1070300E+07              Line 10(135) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2700000E+02  0.6871272E-05  0.2282836E+00 -0.2396111E-01 -0.1256069E+00  0.1070300E+07              Line 10(136) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2720000E+02  0.5868198E-05  0.2214808E+00 -0.4724886E-01 -0.1072707E+00  0.1070300E+07              Line 10(137) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2740000E+02  0.4873401E-05  0.2103830E+00 -0.6688450E-01 -0.8908577E-01  0.1070300E+07              Line 10(138) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2760000E+02  0.3886467E-05  0.1957178E+00 -0.8289754E-01 -0.7104461E-01  0.1070300E+07              Line 10(139) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2780000E+02  0.2906847E-05  0.1782072E+00 -0.9531572E-01 -0.5313716E-01  0.1070300E+07              Line 10(140) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+02  0.1933887E-05  0.1585678E+00 -0.1041646E+00 -0.3535146E-01  0.1070300E+07              Line 10(141) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2820000E+02  0.9668537E-06  0.1375114E+00 -0.1094671E+00 -0.1767409E-01  0.1070300E+07              Line 10(142) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2840000E+02  0.4959291E-08  0.1157454E+00 -0.1112436E+00 -0.9065584E-04  0.1070300E+07              Line 10(143) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2860000E+02 -0.9526094E-06  0.9397369E-01 -0.1095113E+00  0.1741370E-01  0.1070300E+07              Line 10(144) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2880000E+02 -0.1906666E-05  0.7289674E-01 -0.1042845E+00  0.3485385E-01  0.1070300E+07              Line 10(145) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2900000E+02 -0.2857998E-05  0.5321257E-01 -0.9557474E-01  0.5224421E-01  0.1070300E+07              Line 10(146) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2920000E+02 -0.3807342E-05  0.3561718E-01 -0.8339050E-01  0.6959821E-01  0.1070300E+07              Line 10(147) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2940000E+02 -0.4755354E-05  0.2080505E-01 -0.6773789E-01  0.8692788E-01  0.1070300E+07              Line 10(148) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2960000E+02 -0.5702589E-05  0.9469644E-02 -0.4862077E-01  0.1042433E+00  0.1070300E+07              Line 10(149) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2980000E+02 -0.6649470E-05  0.2303797E-02 -0.2604120E-01  0.1215523E+00  0.1070300E+07              Line 10(150) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+02 -0.7596265E-05  0.0000000E+00  0.0000000E+00  0.1388597E+00  0.1070300E+07              Line 10(151) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 3
  0.3000000E+03  0.9482195E-02  0.4821139E+03  0.3000000E+03 -0.2699020E-02                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
  0.3000000E+03  0.4201649E-02 -0.5869404E+03  0.3000000E+03  0.1951564E-16                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
  0.3568298E+03  0.1000000E-01  0.4512727E+03  0.3568298E+03 -0.2556864E-02                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
