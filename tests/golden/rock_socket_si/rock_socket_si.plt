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
    3                                                                                                   Line 6 : number of output p-y curves
  0.2000000E+01   17                                                                                    Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m),  p(kN/m),  for soft clay
  0.5416296E-04  0.1440169E+02                                                                          Line 8(2): y(m),  p(kN/m),  for soft clay
  0.4333037E-03  0.2880338E+02                                                                          Line 8(3): y(m),  p(kN/m),  for soft clay
  0.1462400E-02  0.4320507E+02                                                                          Line 8(4): y(m),  p(kN/m),  for soft clay
  0.3466430E-02  0.5760676E+02                                                                          Line 8(5): y(m),  p(kN/m),  for soft clay
  0.6770370E-02  0.7200844E+02                                                                          Line 8(6): y(m),  p(kN/m),  for soft clay
  0.1169920E-01  0.8641013E+02                                                                          Line 8(7): y(m),  p(kN/m),  for soft clay
  0.1857790E-01  0.1008118E+03                                                                          Line 8(8): y(m),  p(kN/m),  for soft clay
  0.2773144E-01  0.1152135E+03                                                                          Line 8(9): y(m),  p(kN/m),  for soft clay
  0.3948480E-01  0.1296152E+03                                                                          Line 8(10): y(m),  p(kN/m),  for soft clay
  0.5416296E-01  0.1440169E+03                                                                          Line 8(11): y(m),  p(kN/m),  for soft clay
  0.7209090E-01  0.1584186E+03                                                                          Line 8(12): y(m),  p(kN/m),  for soft clay
  0.9359360E-01  0.1728203E+03                                                                          Line 8(13): y(m),  p(kN/m),  for soft clay
  0.1189960E+00  0.1872220E+03                                                                          Line 8(14): y(m),  p(kN/m),  for soft clay
  0.1486232E+00  0.2016236E+03                                                                          Line 8(15): y(m),  p(kN/m),  for soft clay
  0.1828000E+00  0.2160253E+03                                                                          Line 8(16): y(m),  p(kN/m),  for soft clay
  0.1942250E+00  0.2160253E+03                                                                          Line 8(17): y(m),  p(kN/m),  for soft clay
  0.6000000E+01   17                                                                                    Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m),  p(kN/m),  for weak rock
  0.1422621E-04  0.2366078E+04                                                                          Line 8(2): y(m),  p(kN/m),  for weak rock
  0.1601817E-03  0.4334210E+04                                                                          Line 8(3): y(m),  p(kN/m),  for weak rock
  0.3061372E-03  0.5096074E+04                                                                          Line 8(4): y(m),  p(kN/m),  for weak rock
  0.4520926E-03  0.5617765E+04                                                                          Line 8(5): y(m),  p(kN/m),  for weak rock
  0.5980481E-03  0.6024774E+04                                                                          Line 8(6): y(m),  p(kN/m),  for weak rock
  0.7440036E-03  0.6362832E+04                                                                          Line 8(7): y(m),  p(kN/m),  for weak rock
  0.1473781E-02  0.7548574E+04                                                                          Line 8(8): y(m),  p(kN/m),  for weak rock
  0.2203558E-02  0.8347143E+04                                                                          Line 8(9): y(m),  p(kN/m),  for weak rock
  0.2933336E-02  0.8965967E+04                                                                          Line 8(10): y(m),  p(kN/m),  for weak rock
  0.3663113E-02  0.9478056E+04                                                                          Line 8(11): y(m),  p(kN/m),  for weak rock
  0.4392890E-02  0.9918461E+04                                                                          Line 8(12): y(m),  p(kN/m),  for weak rock
  0.5122668E-02  0.1030696E+05                                                                          Line 8(13): y(m),  p(kN/m),  for weak rock
  0.5852445E-02  0.1065592E+05                                                                          Line 8(14): y(m),  p(kN/m),  for weak rock
  0.6582223E-02  0.1097362E+05                                                                          Line 8(15): y(m),  p(kN/m),  for weak rock
  0.7312000E-02  0.1126590E+05                                                                          Line 8(16): y(m),  p(kN/m),  for weak rock
  0.9140000E-02  0.1126590E+05                                                                          Line 8(17): y(m),  p(kN/m),  for weak rock
  0.2000000E+02   17                                                                                    Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. 3
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y (m),  p (kN/m),  for Massive Rock
  0.6511467E-03  0.6219419E+03                                                                          Line 8(2): y (m),  p (kN/m),  for Massive Rock
  0.1465080E-02  0.1243884E+04                                                                          Line 8(3): y (m),  p (kN/m),  for Massive Rock
  0.2511566E-02  0.1865826E+04                                                                          Line 8(4): y (m),  p (kN/m),  for Massive Rock
  0.3906880E-02  0.2487768E+04                                                                          Line 8(5): y (m),  p (kN/m),  for Massive Rock
  0.5860321E-02  0.3109710E+04                                                                          Line 8(6): y (m),  p (kN/m),  for Massive Rock
  0.8790481E-02  0.3731651E+04                                                                          Line 8(7): y (m),  p (kN/m),  for Massive Rock
  0.1367408E-01  0.4353593E+04                                                                          Line 8(8): y (m),  p (kN/m),  for Massive Rock
  0.2344128E-01  0.4975535E+04                                                                          Line 8(9): y (m),  p (kN/m),  for Massive Rock
  0.3320848E-01  0.5286506E+04                                                                          Line 8(10): y (m),  p (kN/m),  for Massive Rock
  0.5274288E-01  0.5597477E+04                                                                          Line 8(11): y (m),  p (kN/m),  for Massive Rock
  0.6308463E-01  0.5690768E+04                                                                          Line 8(12): y (m),  p (kN/m),  for Massive Rock
  0.7785854E-01  0.5784060E+04                                                                          Line 8(13): y (m),  p (kN/m),  for Massive Rock
  0.9181169E-01  0.5846254E+04                                                                          Line 8(14): y (m),  p (kN/m),  for Massive Rock
  0.1113461E+00  0.5908448E+04                                                                          Line 8(15): y (m),  p (kN/m),  for Massive Rock
  0.1406477E+00  0.5970642E+04                                                                          Line 8(16): y (m),  p (kN/m),  for Massive Rock
  0.1687772E+00  0.6010714E+04                                                                          Line 8(17): y (m),  p (kN/m),  for Massive Rock
    2  151    2                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.5659072E-02  0.1500000E+03  0.3000000E+03 -0.3443955E+02  0.1070300E+07              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.5195159E-02  0.2095432E+03  0.2929210E+03 -0.3635071E+02  0.1070300E+07              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.4739078E-02  0.2676284E+03  0.2854734E+03 -0.3812552E+02  0.1070300E+07              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.4292999E-02  0.3241836E+03  0.2776864E+03 -0.3974425E+02  0.1070300E+07              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.3859036E-02  0.3791430E+03  0.2695934E+03 -0.4118587E+02  0.1070300E+07              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.3439242E-02  0.4324478E+03  0.2612320E+03 -0.4242784E+02  0.1070300E+07              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.3035610E-02  0.4840475E+03  0.2526446E+03 -0.4344580E+02  0.1070300E+07              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.2650068E-02  0.5339002E+03  0.2438787E+03 -0.4421334E+02  0.1070300E+07              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.2284480E-02  0.5819745E+03  0.2349872E+03 -0.4470152E+02  0.1070300E+07              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.1940641E-02  0.6282498E+03  0.2260292E+03 -0.4487839E+02  0.1070300E+07              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.1620282E-02  0.6727183E+03  0.2170706E+03 -0.4470834E+02  0.1070300E+07              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.1325064E-02  0.7153859E+03  0.2081846E+03 -0.4415126E+02  0.1070300E+07              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.1056582E-02  0.7562740E+03  0.1994533E+03 -0.4316145E+02  0.1070300E+07              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.8163640E-03  0.7954215E+03  0.1909685E+03 -0.4168647E+02  0.1070300E+07              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.6058731E-03  0.8328868E+03  0.1828333E+03 -0.3966612E+02  0.1070300E+07              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.4265093E-03  0.8687498E+03  0.1274774E+03 -0.5138931E+03  0.1070300E+07              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.2796131E-03  0.8840408E+03 -0.4070542E+02 -0.1167935E+04  0.1070300E+07              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.1657559E-03  0.8525980E+03 -0.2846886E+03 -0.1271897E+04  0.1070300E+07              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.8376251E-04  0.7702633E+03 -0.5401634E+03 -0.1282850E+04  0.1070300E+07              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.3055599E-04  0.6366002E+03 -0.7846770E+03 -0.1162285E+04  0.1070300E+07              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.1140933E-05  0.4564338E+03 -0.9096332E+03 -0.8727641E+02  0.1070300E+07              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01 -0.1121596E-04  0.2727679E+03 -0.8216974E+03  0.9666339E+03  0.1070300E+07              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01 -0.1337878E-04  0.1277621E+03 -0.5965956E+03  0.1284384E+04  0.1070300E+07              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01 -0.1076678E-04  0.3412940E+02 -0.3540841E+03  0.1140731E+04  0.1070300E+07              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01 -0.6879275E-05 -0.1387475E+02 -0.1601934E+03  0.7981765E+03  0.1070300E+07              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01 -0.3510307E-05 -0.2995158E+02 -0.3606404E+02  0.4431168E+03  0.1070300E+07              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01 -0.1260710E-05 -0.2830317E+02  0.2546510E+02  0.1721746E+03  0.1070300E+07              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01 -0.6887879E-07 -0.1976726E+02  0.4369532E+02  0.1012764E+02  0.1070300E+07              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01  0.3841964E-06 -0.1082586E+02  0.3865194E+02 -0.6056149E+02  0.1070300E+07              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01  0.4326799E-06 -0.4306731E+01  0.2543254E+02 -0.7163255E+02  0.1070300E+07              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01  0.3202091E-06 -0.6528185E+00  0.1293246E+02 -0.5336819E+02  0.1070300E+07              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01  0.1833408E-06  0.8663785E+00  0.4519591E+01 -0.3076052E+02  0.1070300E+07              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01  0.7885141E-07  0.1155139E+01  0.1118271E+00 -0.1331713E+02  0.1070300E+07              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01  0.1753264E-07  0.9111922E+00 -0.1517941E+01 -0.2980550E+01  0.1070300E+07              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01 -0.9732404E-08  0.5480068E+00 -0.1649463E+01  0.1665322E+01  0.1070300E+07              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01 -0.1651696E-07  0.2514240E+00 -0.1198472E+01  0.2844588E+01  0.1070300E+07              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01 -0.1390512E-07  0.6861996E-01 -0.6729913E+00  0.2410222E+01  0.1070300E+07              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01 -0.8728776E-08 -0.1777647E-01 -0.2797005E+00  0.1522686E+01  0.1070300E+07              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01 -0.4216782E-08 -0.4326510E-01 -0.5340394E-01  0.7402795E+00  0.1070300E+07              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01 -0.1321721E-08 -0.3914175E-01  0.4397441E-01  0.2335041E+00  0.1070300E+07              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01  0.1105065E-09 -0.2567750E-01  0.6536026E-01 -0.1964560E-01  0.1070300E+07              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01  0.5830967E-09 -0.1299860E-01  0.5296475E-01 -0.1043095E+00  0.1070300E+07              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01  0.5698942E-09 -0.4491831E-02  0.3227570E-01 -0.1025810E+00  0.1070300E+07              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01  0.3888199E-09 -0.8821992E-04  0.1497565E-01 -0.7041960E-01  0.1070300E+07              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01  0.2044485E-09  0.1498609E-02  0.4208180E-02 -0.3725506E-01  0.1070300E+07              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.7608422E-10  0.1595208E-02 -0.9122039E-03 -0.1394877E-01  0.1070300E+07              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01  0.7337184E-11  0.1133826E-02 -0.2442412E-02 -0.1353303E-02  0.1070300E+07              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01 -0.1903570E-10  0.6182912E-03 -0.2224524E-02  0.3532181E-02  0.1070300E+07              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01 -0.2230138E-10  0.2440317E-03 -0.1455013E-02  0.4162925E-02  0.1070300E+07              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01 -0.1644694E-10  0.3628455E-04 -0.7298839E-03  0.3088369E-02  0.1070300E+07              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02 -0.9236442E-11 -0.4792846E-04 -0.2465809E-03  0.1744661E-02  0.1070300E+07              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02 -0.3817162E-11 -0.6235412E-04  0.4112950E-06  0.7252607E-03  0.1070300E+07              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02 -0.7282240E-12 -0.4776820E-04  0.8685454E-04  0.1391717E-03  0.1070300E+07              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02  0.5754874E-12 -0.2761451E-04  0.8970956E-04 -0.1106215E-03  0.1070300E+07              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02  0.8471703E-12 -0.1188516E-04  0.6226879E-04 -0.1637862E-03  0.1070300E+07              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02  0.6746726E-12 -0.2707040E-05  0.3277153E-04 -0.1311863E-03  0.1070300E+07              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02  0.4010056E-12  0.1223676E-05  0.1181101E-04 -0.7841887E-04  0.1070300E+07              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02  0.1730706E-12  0.2017615E-05  0.5653989E-06 -0.3403723E-04  0.1070300E+07              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02  0.2053941E-13  0.1450026E-05 -0.3244548E-05 -0.4062240E-05  0.1070300E+07              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02 -0.7780043E-13  0.7199209E-06 -0.2103408E-05  0.1547364E-04  0.1070300E+07              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02 -0.1492349E-12  0.6087479E-06 -0.5402057E-06  0.1583794E-06  0.1070300E+07              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02 -0.1979188E-12  0.5038987E-06 -0.5033631E-06  0.2100465E-06  0.1070300E+07              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02 -0.2277706E-12  0.4074419E-06 -0.4581857E-06  0.2417276E-06  0.1070300E+07              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02 -0.2423953E-12  0.3206467E-06 -0.4082881E-06  0.2572484E-06  0.1070300E+07              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02 -0.2450365E-12  0.2441353E-06 -0.3565581E-06  0.2600514E-06  0.1070300E+07              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02 -0.2385537E-12  0.1780215E-06 -0.3052358E-06  0.2531714E-06  0.1070300E+07              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02 -0.2254178E-12  0.1220312E-06 -0.2559956E-06  0.2392306E-06  0.1070300E+07              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02 -0.2077212E-12  0.7560785E-07 -0.2100276E-06  0.2204496E-06  0.1070300E+07              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02 -0.1871990E-12  0.3800107E-07 -0.1681156E-06  0.1986699E-06  0.1070300E+07              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.1652566E-12  0.8340365E-08 -0.1307104E-06  0.1753829E-06  0.1070300E+07              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02 -0.1430024E-12 -0.1430518E-07 -0.9799556E-07  0.1517651E-06  0.1070300E+07              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02 -0.1212829E-12 -0.3087985E-07 -0.6994758E-07  0.1287147E-06  0.1070300E+07              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.1007175E-12 -0.4230535E-07 -0.4638720E-07  0.1068891E-06  0.1070300E+07              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02 -0.8173310E-13 -0.4945450E-07 -0.2702415E-07  0.8674140E-07  0.1070300E+07              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02 -0.6459697E-13 -0.5313307E-07 -0.1149449E-07  0.6855523E-07  0.1070300E+07              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02 -0.4944656E-13 -0.5406844E-07  0.6086771E-09  0.5247646E-07  0.1070300E+07              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02 -0.3631683E-13 -0.5290374E-07  0.9710542E-08  0.3854219E-07  0.1070300E+07              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02 -0.2516426E-13 -0.5019637E-07  0.1623539E-07  0.2670624E-07  0.1070300E+07              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02 -0.1588767E-13 -0.4641980E-07  0.2059213E-07  0.1686121E-07  0.1070300E+07              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02 -0.8345907E-14 -0.4196792E-07  0.2316398E-07  0.8857313E-08  0.1070300E+07              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02 -0.2372599E-14 -0.3716097E-07  0.2430151E-07  0.2517983E-08  0.1070300E+07              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02  0.2211903E-14 -0.3225260E-07  0.2431857E-07 -0.2347440E-08  0.1070300E+07              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02  0.5591039E-14 -0.2743752E-07  0.2349046E-07 -0.5933637E-08  0.1070300E+07              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02  0.7944760E-14 -0.2285928E-07  0.2205394E-07 -0.8431585E-08  0.1070300E+07              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02  0.9444168E-14 -0.1861787E-07  0.2020849E-07 -0.1002287E-07  0.1070300E+07              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02  0.1024778E-13 -0.1477704E-07  0.1811863E-07 -0.1087572E-07  0.1070300E+07              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02  0.1049913E-13 -0.1137095E-07  0.1591681E-07 -0.1114247E-07  0.1070300E+07              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02  0.1032551E-13 -0.8410351E-08  0.1370674E-07 -0.1095822E-07  0.1070300E+07              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02  0.9837583E-14 -0.5887923E-08  0.1156688E-07 -0.1044039E-07  0.1070300E+07              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02  0.9129605E-14 -0.3783001E-08  0.9553937E-08 -0.9689033E-08  0.1070300E+07              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.8280247E-14 -0.2065569E-08  0.7706271E-08 -0.8787629E-08  0.1070300E+07              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1820000E+02  0.7353692E-14 -0.6996044E-09  0.6047078E-08 -0.7804299E-08  0.1070300E+07              Line 10( 92) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1840000E+02  0.6400991E-14  0.3542015E-09  0.4587326E-08 -0.6793220E-08  0.1070300E+07              Line 10( 93) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1860000E+02  0.5461528E-14  0.1136272E-08  0.3328385E-08 -0.5796190E-08  0.1070300E+07              Line 10( 94) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1880000E+02  0.4564530E-14  0.1686474E-08  0.2264344E-08 -0.4844227E-08  0.1070300E+07              Line 10( 95) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+02  0.3730560E-14  0.2042875E-08  0.1384005E-08 -0.3959155E-08  0.1070300E+07              Line 10( 96) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1920000E+02  0.2972938E-14  0.2240872E-08  0.6725791E-09 -0.3155109E-08  0.1070300E+07              Line 10( 97) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1940000E+02  0.2299063E-14  0.2312622E-08  0.1130741E-09 -0.2439941E-08  0.1070300E+07              Line 10( 98) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1960000E+02  0.1711618E-14  0.2286732E-08 -0.3125700E-09 -0.1816499E-08  0.1070300E+07              Line 10( 99) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02  0.1209634E-14  0.2188139E-08 -0.6225955E-09 -0.1283755E-08  0.1070300E+07              Line 10(100) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+02  0.7894259E-15  0.2038155E-08 -0.8347509E-09 -0.8377990E-09  0.1070300E+07              Line 10(101) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2020000E+02  0.4453897E-15  0.1854621E-08 -0.9657989E-09 -0.4726815E-09  0.1070300E+07              Line 10(102) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2040000E+02  0.1706656E-15  0.1652145E-08 -0.1031179E-08 -0.1811233E-09  0.1070300E+07              Line 10(103) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2060000E+02 -0.4231336E-16  0.1442393E-08 -0.1044801E-08  0.4490616E-10  0.1070300E+07              Line 10(104) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2080000E+02 -0.2013862E-15  0.1234410E-08 -0.1018938E-08  0.2137264E-09  0.1070300E+07              Line 10(105) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+02 -0.3143258E-15  0.1034954E-08 -0.9642066E-09  0.3335865E-09  0.1070300E+07              Line 10(106) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2120000E+02 -0.3885863E-15  0.8488213E-09 -0.8896082E-09  0.4123975E-09  0.1070300E+07              Line 10(107) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2140000E+02 -0.4311242E-15  0.6791689E-09 -0.8026143E-09  0.4575419E-09  0.1070300E+07              Line 10(108) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2160000E+02 -0.4482796E-15  0.5278055E-09 -0.7092852E-09  0.4757485E-09  0.1070300E+07              Line 10(109) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2180000E+02 -0.4457096E-15  0.3954621E-09 -0.6144083E-09  0.4730210E-09  0.1070300E+07              Line 10(110) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+02 -0.4283600E-15  0.2820322E-09 -0.5216454E-09  0.4546083E-09  0.1070300E+07              Line 10(111) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2220000E+02 -0.4004701E-15  0.1867813E-09 -0.4336836E-09  0.4250095E-09  0.1070300E+07              Line 10(112) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2240000E+02 -0.3655998E-15  0.1085274E-09 -0.3523824E-09  0.3880024E-09  0.1070300E+07              Line 10(113) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2260000E+02 -0.3266734E-15  0.4579149E-10 -0.2789131E-09  0.3466907E-09  0.1070300E+07              Line 10(114) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2280000E+02 -0.2860357E-15 -0.3077637E-11 -0.2138877E-09  0.3035629E-09  0.1070300E+07              Line 10(115) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2300000E+02 -0.2455131E-15 -0.3980419E-10 -0.1574757E-09  0.2605572E-09  0.1070300E+07              Line 10(116) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2320000E+02 -0.2064780E-15 -0.6610770E-10 -0.1095070E-09  0.2191302E-09  0.1070300E+07              Line 10(117) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2340000E+02 -0.1699135E-15 -0.8364478E-10 -0.6956145E-10  0.1803252E-09  0.1070300E+07              Line 10(118) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2360000E+02 -0.1364751E-15 -0.9396729E-10 -0.3704516E-10  0.1448378E-09  0.1070300E+07              Line 10(119) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2380000E+02 -0.1065485E-15 -0.9849453E-10 -0.1125365E-10  0.1130774E-09  0.1070300E+07              Line 10(120) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+02 -0.8030285E-16 -0.9849683E-10  0.8576440E-11  0.8522351E-10  0.1070300E+07              Line 10(121) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2420000E+02 -0.5773833E-16 -0.9508835E-10  0.2322642E-10  0.6127632E-10  0.1070300E+07              Line 10(122) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2440000E+02 -0.3872752E-16 -0.8922705E-10  0.3346411E-10  0.4110060E-10  0.1070300E+07              Line 10(123) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2460000E+02 -0.2305136E-16 -0.8172005E-10  0.4002056E-10  0.2446386E-10  0.1070300E+07              Line 10(124) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2480000E+02 -0.1042931E-16 -0.7323297E-10  0.4357378E-10  0.1106838E-10  0.1070300E+07              Line 10(125) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2500000E+02 -0.5441642E-18 -0.6430179E-10  0.4473837E-10  0.5775086E-12  0.1070300E+07              Line 10(126) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2520000E+02  0.6937847E-17 -0.5534631E-10  0.4405983E-10 -0.7362972E-11  0.1070300E+07              Line 10(127) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2540000E+02  0.1235142E-16 -0.4668431E-10  0.4201270E-10 -0.1310827E-10  0.1070300E+07              Line 10(128) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2560000E+02  0.1602027E-16 -0.3854577E-10  0.3900168E-10 -0.1700193E-10  0.1070300E+07              Line 10(129) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2580000E+02  0.1824856E-16 -0.3108658E-10  0.3536481E-10 -0.1936676E-10  0.1070300E+07              Line 10(130) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+02  0.1931506E-16 -0.2440149E-10  0.3137828E-10 -0.2049862E-10  0.1070300E+07              Line 10(131) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2620000E+02  0.1946962E-16 -0.1853588E-10  0.2726215E-10 -0.2066264E-10  0.1070300E+07              Line 10(132) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2640000E+02  0.1893143E-16 -0.1349644E-10  0.2318674E-10 -0.2009148E-10  0.1070300E+07              Line 10(133) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2660000E+02  0.1788885E-16 -0.9260399E-11  0.1927909E-10 -0.1898501E-10  0.1070300E+07              Line 10(134) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2680000E+02  0.1650018E-16 -0.5783588E-11  0.1562946E-10 -0.1751125E-10  0.1070300E+07              Line 10(135) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2700000E+02  0.1489537E-16 -0.3007118E-11  0.1229753E-10 -0.1580810E-10  0.1070300E+07              Line 10(136) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2720000E+02  0.1317817E-16 -0.8629167E-12  0.9318147E-11 -0.1398568E-10  0.1070300E+07              Line 10(137) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2740000E+02  0.1142872E-16  0.7218739E-12  0.6706676E-11 -0.1212903E-10  0.1070300E+07              Line 10(138) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2760000E+02  0.9706249E-17  0.1821490E-11  0.4463672E-11 -0.1030101E-10  0.1070300E+07              Line 10(139) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2780000E+02  0.8051852E-17  0.2509031E-11  0.2579047E-11 -0.8545239E-11  0.1070300E+07              Line 10(140) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+02  0.6491224E-17  0.2854716E-11  0.1035625E-11 -0.6888982E-11  0.1070300E+07              Line 10(141) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2820000E+02  0.5037285E-17  0.2924789E-11 -0.1878682E-12 -0.5345951E-11  0.1070300E+07              Line 10(142) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2840000E+02  0.3692653E-17  0.2780968E-11 -0.1114356E-11 -0.3918925E-11  0.1070300E+07              Line 10(143) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2860000E+02  0.2451953E-17  0.2480339E-11 -0.1766468E-11 -0.2602200E-11  0.1070300E+07              Line 10(144) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2880000E+02  0.1303950E-17  0.2075575E-11 -0.2165073E-11 -0.1383852E-11  0.1070300E+07              Line 10(145) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2900000E+02  0.2335173E-18  0.1615419E-11 -0.2328241E-11 -0.2478264E-12  0.1070300E+07              Line 10(146) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2920000E+02 -0.7765431E-18  0.1145319E-11 -0.2270611E-11  0.8241267E-12  0.1070300E+07              Line 10(147) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2940000E+02 -0.1743800E-17  0.7081629E-12 -0.2003133E-11  0.1850653E-11  0.1070300E+07              Line 10(148) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2960000E+02 -0.2684591E-17  0.3450198E-12 -0.1533159E-11  0.2849092E-11  0.1070300E+07              Line 10(149) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2980000E+02 -0.3612487E-17  0.9583385E-13 -0.8648647E-12  0.3833847E-11  0.1070300E+07              Line 10(150) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+02 -0.4536802E-17  0.0000000E+00  0.0000000E+00  0.4814800E-11  0.1070300E+07              Line 10(151) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.2586692E-02 -0.1093096E+04  0.6000000E+03 -0.2653017E+02  0.1070300E+07              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.2566266E-02 -0.9736169E+03  0.5944734E+03 -0.2873623E+02  0.1070300E+07              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.2509454E-02 -0.8552685E+03  0.5885152E+03 -0.3084562E+02  0.1070300E+07              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.2420677E-02 -0.7381380E+03  0.5821470E+03 -0.3283592E+02  0.1070300E+07              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.2304315E-02 -0.6223072E+03  0.5753951E+03 -0.3468321E+02  0.1070300E+07              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.2164695E-02 -0.5078520E+03  0.5682906E+03 -0.3636186E+02  0.1070300E+07              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.2006095E-02 -0.3948418E+03  0.5608700E+03 -0.3784434E+02  0.1070300E+07              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.1832739E-02 -0.2833380E+03  0.5531755E+03 -0.3910089E+02  0.1070300E+07              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.1648794E-02 -0.1733930E+03  0.5452555E+03 -0.4009915E+02  0.1070300E+07              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.1458369E-02 -0.6504865E+02  0.5371652E+03 -0.4080368E+02  0.1070300E+07              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.1265513E-02  0.4166474E+02  0.5289673E+03 -0.4117532E+02  0.1070300E+07              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.1074213E-02  0.1467303E+03  0.5207327E+03 -0.4117051E+02  0.1070300E+07              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.8883979E-03  0.2501464E+03  0.5125416E+03 -0.4074042E+02  0.1070300E+07              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.7119311E-03  0.3519281E+03  0.5044845E+03 -0.3983010E+02  0.1070300E+07              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.5486168E-03  0.4521101E+03  0.4966637E+03 -0.3837824E+02  0.1070300E+07              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.4021990E-03  0.5507485E+03  0.4421795E+03 -0.5064643E+03  0.1070300E+07              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.2763642E-03  0.6291180E+03  0.2750648E+03 -0.1164682E+04  0.1070300E+07              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.1740413E-03  0.6608885E+03  0.2982514E+02 -0.1287715E+04  0.1070300E+07              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.9641755E-04  0.6411380E+03 -0.2318523E+03 -0.1329060E+04  0.1070300E+07              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.4275485E-04  0.5682132E+03 -0.4912040E+03 -0.1264458E+04  0.1070300E+07              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.1032782E-04  0.4446995E+03 -0.6966531E+03 -0.7900332E+03  0.1070300E+07              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01 -0.5479601E-05  0.2895761E+03 -0.7284312E+03  0.4722529E+03  0.1070300E+07              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01 -0.1046478E-04  0.1533374E+03 -0.5807423E+03  0.1004636E+04  0.1070300E+07              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01 -0.9719326E-05  0.5728127E+02 -0.3773033E+03  0.1029754E+04  0.1070300E+07              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01 -0.6833116E-05  0.2414240E+01 -0.1950458E+03  0.7928209E+03  0.1070300E+07              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01 -0.3856680E-05 -0.2074000E+02 -0.6707969E+02  0.4868406E+03  0.1070300E+07              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01 -0.1655354E-05 -0.2442022E+02  0.4211473E+01  0.2260710E+03  0.1070300E+07              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01 -0.3666771E-06 -0.1905715E+02  0.3221003E+02  0.5391464E+02  0.1070300E+07              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01  0.2097824E-06 -0.1153714E+02  0.3429467E+02 -0.3306832E+02  0.1070300E+07              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01  0.3550676E-06 -0.5339649E+01  0.2510949E+02 -0.5878342E+02  0.1070300E+07              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01  0.3007958E-06 -0.1493392E+01  0.1421789E+02 -0.5013264E+02  0.1070300E+07              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01  0.1907120E-06  0.3475878E+00  0.6004898E+01 -0.3199723E+02  0.1070300E+07              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01  0.9361841E-07  0.9086713E+00  0.1224064E+01 -0.1581111E+02  0.1070300E+07              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01  0.3048433E-07  0.8372934E+00 -0.8752808E+00 -0.5182337E+01  0.1070300E+07              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01 -0.1357826E-08  0.5586064E+00 -0.1370281E+01  0.2323391E+00  0.1070300E+07              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01 -0.1232336E-07  0.2892026E+00 -0.1134811E+01  0.2122356E+01  0.1070300E+07              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01 -0.1248060E-07  0.1046876E+00 -0.7062450E+00  0.2163305E+01  0.1070300E+07              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01 -0.8725395E-08  0.6702811E-02 -0.3377048E+00  0.1522097E+01  0.1070300E+07              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01 -0.4719683E-08 -0.3039823E-01 -0.1026385E+00  0.8285666E+00  0.1070300E+07              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01 -0.1850035E-08 -0.3435603E-01  0.1290210E-01  0.3268395E+00  0.1070300E+07              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01 -0.2643649E-09 -0.2523961E-01  0.5028587E-01  0.4699820E-01  0.1070300E+07              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01  0.3780329E-09 -0.1424280E-01  0.4822311E-01 -0.6762588E-01  0.1070300E+07              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01  0.4881388E-09 -0.5950748E-02  0.3267402E-01 -0.8786499E-01  0.1070300E+07              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01  0.3758493E-09 -0.1173188E-02  0.1708047E-01 -0.6807049E-01  0.1070300E+07              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01  0.2197146E-09  0.8815745E-03  0.6269735E-02 -0.4003688E-01  0.1070300E+07              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.9652664E-10  0.1334846E-02  0.4963921E-03 -0.1769655E-01  0.1070300E+07              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01  0.2322549E-10  0.1080230E-02 -0.1701644E-02 -0.4283813E-02  0.1070300E+07              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01 -0.9704557E-11  0.6542409E-03 -0.1949952E-02  0.1800735E-02  0.1070300E+07              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01 -0.1818386E-10  0.3002694E-03 -0.1430447E-02  0.3394321E-02  0.1070300E+07              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01 -0.1544129E-10  0.8206510E-04 -0.8010616E-03  0.2899530E-02  0.1070300E+07              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02 -0.9631718E-11 -0.2015951E-04 -0.3291761E-03  0.1819325E-02  0.1070300E+07              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02 -0.4575565E-11 -0.4961077E-04 -0.6030788E-04  0.8693574E-03  0.1070300E+07              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02 -0.1373501E-11 -0.4428679E-04  0.5287698E-04  0.2624912E-03  0.1070300E+07              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02  0.1734470E-12 -0.2846235E-04  0.7579207E-04 -0.3334037E-04  0.1070300E+07              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02  0.6566799E-12 -0.1397098E-04  0.5976222E-04 -0.1269581E-03  0.1070300E+07              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02  0.6177794E-12 -0.4557680E-05  0.3505403E-04 -0.1201238E-03  0.1070300E+07              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02  0.4085462E-12  0.5075586E-07  0.1505231E-04 -0.7989347E-04  0.1070300E+07              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02  0.2012098E-12  0.1463452E-05  0.3105836E-05 -0.3957126E-04  0.1070300E+07              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02  0.4856659E-13  0.1293270E-05 -0.1811829E-05 -0.9605392E-05  0.1070300E+07              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02 -0.5574363E-13  0.7388486E-06 -0.1663690E-05  0.1108679E-04  0.1070300E+07              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02 -0.1324411E-12  0.6278848E-06 -0.5409554E-06  0.1405566E-06  0.1070300E+07              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02 -0.1856728E-12  0.5225314E-06 -0.5071947E-06  0.1970501E-06  0.1070300E+07              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02 -0.2193761E-12  0.4250504E-06 -0.4642079E-06  0.2328186E-06  0.1070300E+07              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02 -0.2371941E-12  0.3368741E-06 -0.4157532E-06  0.2517284E-06  0.1070300E+07              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02 -0.2424222E-12  0.2587606E-06 -0.3648526E-06  0.2572769E-06  0.1070300E+07              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02 -0.2379797E-12  0.1909334E-06 -0.3138687E-06  0.2525622E-06  0.1070300E+07              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02 -0.2264016E-12  0.1332051E-06 -0.2645850E-06  0.2402746E-06  0.1070300E+07              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02 -0.2098452E-12  0.8508531E-07 -0.2182872E-06  0.2227037E-06  0.1070300E+07              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02 -0.1901089E-12  0.4587208E-07 -0.1758410E-06  0.2017581E-06  0.1070300E+07              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.1686583E-12  0.1472831E-07 -0.1377659E-06  0.1789930E-06  0.1070300E+07              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02 -0.1466572E-12 -0.9256020E-08 -0.1043022E-06  0.1556438E-06  0.1070300E+07              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02 -0.1250021E-12 -0.2701442E-07 -0.7547170E-07  0.1326617E-06  0.1070300E+07              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.1043565E-12 -0.3946585E-07 -0.5113041E-07  0.1107511E-06  0.1070300E+07              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02 -0.8518592E-13 -0.4748649E-07 -0.3101473E-07  0.9040580E-07  0.1070300E+07              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02 -0.6779002E-13 -0.5189002E-07 -0.1477975E-07  0.7194394E-07  0.1070300E+07              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02 -0.5233340E-13 -0.5341482E-07 -0.2031338E-08  0.5554019E-07  0.1070300E+07              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02 -0.3887303E-13 -0.5271702E-07  0.7648183E-08  0.4125502E-07  0.1070300E+07              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02 -0.2738283E-13 -0.5036802E-07  0.1467976E-07  0.2906075E-07  0.1070300E+07              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02 -0.1777503E-13 -0.4685566E-07  0.1947226E-07  0.1886421E-07  0.1070300E+07              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02 -0.9918345E-14 -0.4258785E-07  0.2241129E-07  0.1052610E-07  0.1070300E+07              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02 -0.3653286E-14 -0.3789821E-07  0.2385161E-07  0.3877146E-08  0.1070300E+07              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02  0.1195415E-14 -0.3305276E-07  0.2411246E-07 -0.1268665E-08  0.1070300E+07              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02  0.4808845E-14 -0.2825745E-07  0.2347524E-07 -0.5103513E-08  0.1070300E+07              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02  0.7366217E-14 -0.2366575E-07  0.2218313E-07 -0.7817592E-08  0.1070300E+07              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02  0.9039137E-14 -0.1938631E-07  0.2044207E-07 -0.9593022E-08  0.1070300E+07              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02  0.9987538E-14 -0.1549023E-07  0.1842282E-07 -0.1059954E-07  0.1070300E+07              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02  0.1035703E-13 -0.1201785E-07  0.1626370E-07 -0.1099167E-07  0.1070300E+07              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02  0.1027738E-13 -0.8984900E-08  0.1407382E-07 -0.1090714E-07  0.1070300E+07              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02  0.9861936E-14 -0.6388072E-08  0.1193648E-07 -0.1046624E-07  0.1070300E+07              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02  0.9207757E-14 -0.4209774E-08  0.9912657E-08 -0.9771973E-08  0.1070300E+07              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.8396246E-14 -0.2422276E-08  0.8044386E-08 -0.8910737E-08  0.1070300E+07              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1820000E+02  0.7494209E-14 -0.9911627E-09  0.6357970E-08 -0.7953426E-08  0.1070300E+07              Line 10( 92) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1840000E+02  0.6555129E-14  0.1218323E-09  0.4866947E-08 -0.6956803E-08  0.1070300E+07              Line 10( 93) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1860000E+02  0.5620602E-14  0.9565529E-09  0.3574766E-08 -0.5965012E-08  0.1070300E+07              Line 10( 94) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1880000E+02  0.4721825E-14  0.1552655E-08  0.2477148E-08 -0.5011160E-08  0.1070300E+07              Line 10( 95) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+02  0.3881074E-14  0.1948282E-08  0.1564143E-08 -0.4118892E-08  0.1070300E+07              Line 10( 96) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1920000E+02  0.3113136E-14  0.2179117E-08  0.8218642E-09 -0.3303897E-08  0.1070300E+07              Line 10( 97) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1940000E+02  0.2426637E-14  0.2277755E-08  0.2339413E-09 -0.2575332E-08  0.1070300E+07              Line 10( 98) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1960000E+02  0.1825264E-14  0.2273337E-08 -0.2173028E-09 -0.1937109E-08  0.1070300E+07              Line 10( 99) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02  0.1308852E-14  0.2191393E-08 -0.5499191E-09 -0.1389054E-08  0.1070300E+07              Line 10(100) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+02  0.8743381E-15  0.2053845E-08 -0.7816159E-09 -0.9279143E-09  0.1070300E+07              Line 10(101) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2020000E+02  0.5165820E-15  0.1879142E-08 -0.9292310E-09 -0.5482362E-09  0.1070300E+07              Line 10(102) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2040000E+02  0.2290544E-15  0.1682475E-08 -0.1008364E-08 -0.2430900E-09  0.1070300E+07              Line 10(103) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2060000E+02  0.4405568E-17  0.1476053E-08 -0.1033140E-08 -0.4675524E-11  0.1070300E+07              Line 10(104) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2080000E+02 -0.1650792E-15  0.1269416E-08 -0.1016088E-08  0.1751947E-09  0.1070300E+07              Line 10(105) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+02 -0.2871225E-15  0.1069764E-08 -0.9680971E-09  0.3047163E-09  0.1070300E+07              Line 10(106) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2120000E+02 -0.3691858E-15  0.8822795E-09 -0.8984447E-09  0.3918081E-09  0.1070300E+07              Line 10(107) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2140000E+02 -0.4182760E-15  0.7104512E-09 -0.8148732E-09  0.4439064E-09  0.1070300E+07              Line 10(108) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2160000E+02 -0.4408146E-15  0.5563660E-09 -0.7237000E-09  0.4678261E-09  0.1070300E+07              Line 10(109) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2180000E+02 -0.4425604E-15  0.4209834E-09 -0.6299495E-09  0.4696789E-09  0.1070300E+07              Line 10(110) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+02 -0.4285729E-15  0.3043801E-09 -0.5374982E-09  0.4548343E-09  0.1070300E+07              Line 10(111) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2220000E+02 -0.4032099E-15  0.2059644E-09 -0.4492230E-09  0.4279171E-09  0.1070300E+07              Line 10(112) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2240000E+02 -0.3701494E-15  0.1246616E-09 -0.3671483E-09  0.3928308E-09  0.1070300E+07              Line 10(113) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2260000E+02 -0.3324300E-15  0.5906975E-10 -0.2925852E-09  0.3528001E-09  0.1070300E+07              Line 10(114) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2280000E+02 -0.2925030E-15  0.7588754E-11 -0.2262625E-09  0.3104265E-09  0.1070300E+07              Line 10(115) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2300000E+02 -0.2522924E-15 -0.3147532E-10 -0.1684447E-09  0.2677520E-09  0.1070300E+07              Line 10(116) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2320000E+02 -0.2132581E-15 -0.5982873E-10 -0.1190369E-09  0.2263258E-09  0.1070300E+07              Line 10(117) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2340000E+02 -0.1764598E-15 -0.7912799E-10 -0.7767705E-10  0.1872726E-09  0.1070300E+07              Line 10(118) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2360000E+02 -0.1426187E-15 -0.9093487E-10 -0.4381401E-10  0.1513578E-09  0.1070300E+07              Line 10(119) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2380000E+02 -0.1121761E-15 -0.9668574E-10 -0.1677324E-10  0.1190498E-09  0.1070300E+07              Line 10(120) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+02 -0.8534684E-16 -0.9767280E-10  0.4189392E-11  0.9057658E-10  0.1070300E+07              Line 10(121) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2420000E+02 -0.6216792E-16 -0.9503498E-10  0.1984478E-10  0.6597734E-10  0.1070300E+07              Line 10(122) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2440000E+02 -0.4254071E-16 -0.8975629E-10  0.3095726E-10  0.4514745E-10  0.1070300E+07              Line 10(123) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2460000E+02 -0.2626794E-16 -0.8267003E-10  0.3825976E-10  0.2787754E-10  0.1070300E+07              Line 10(124) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2480000E+02 -0.1308477E-16 -0.7446712E-10  0.4243617E-10  0.1388655E-10  0.1070300E+07              Line 10(125) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2500000E+02 -0.2684636E-17 -0.6570735E-10  0.4410974E-10  0.2849140E-11  0.1070300E+07              Line 10(126) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2520000E+02  0.5259837E-17 -0.5683239E-10  0.4383644E-10 -0.5582140E-11  0.1070300E+07              Line 10(127) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2540000E+02  0.1108033E-16 -0.4817966E-10  0.4210230E-10 -0.1175929E-10  0.1070300E+07              Line 10(128) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2560000E+02  0.1510022E-16 -0.3999639E-10  0.3932382E-10 -0.1602550E-10  0.1070300E+07              Line 10(129) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2580000E+02  0.1762533E-16 -0.3245340E-10  0.3585073E-10 -0.1870535E-10  0.1070300E+07              Line 10(130) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+02  0.1893758E-16 -0.2565802E-10  0.3197040E-10 -0.2009800E-10  0.1070300E+07              Line 10(131) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2620000E+02  0.1929091E-16 -0.1966608E-10  0.2791330E-10 -0.2047299E-10  0.1070300E+07              Line 10(132) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2640000E+02  0.1890927E-16 -0.1449269E-10  0.2385920E-10 -0.2006796E-10  0.1070300E+07              Line 10(133) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2660000E+02  0.1798600E-16 -0.1012174E-10  0.1994360E-10 -0.1908811E-10  0.1070300E+07              Line 10(134) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2680000E+02  0.1668445E-16 -0.6514135E-11  0.1626410E-10 -0.1770681E-10  0.1070300E+07              Line 10(135) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2700000E+02  0.1513945E-16 -0.3614678E-11  0.1288671E-10 -0.1606714E-10  0.1070300E+07              Line 10(136) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2720000E+02  0.1345936E-16 -0.1357839E-11  0.9851585E-11 -0.1428410E-10  0.1070300E+07              Line 10(137) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2740000E+02  0.1172853E-16  0.3276612E-12  0.7178454E-11 -0.1244721E-10  0.1070300E+07              Line 10(138) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2760000E+02  0.1000994E-16  0.1515267E-11  0.4871402E-11 -0.1062331E-10  0.1070300E+07              Line 10(139) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2780000E+02  0.8347980E-17  0.2277912E-11  0.2923119E-11 -0.8859513E-11  0.1070300E+07              Line 10(140) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+02  0.6771151E-17  0.2686134E-11  0.1318562E-11 -0.7186062E-11  0.1070300E+07              Line 10(141) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2820000E+02  0.5294711E-17  0.2806863E-11  0.3804041E-13 -0.5619152E-11  0.1070300E+07              Line 10(142) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2840000E+02  0.3923171E-17  0.2702774E-11 -0.9402316E-12 -0.4163569E-11  0.1070300E+07              Line 10(143) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2860000E+02  0.2652641E-17  0.2432092E-11 -0.1638107E-11 -0.2815185E-11  0.1070300E+07              Line 10(144) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2880000E+02  0.1473005E-17  0.2048757E-11 -0.2075952E-11 -0.1563266E-11  0.1070300E+07              Line 10(145) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2900000E+02  0.3699367E-18  0.1602852E-11 -0.2271539E-11 -0.3926051E-12  0.1070300E+07              Line 10(146) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2920000E+02 -0.6732289E-18  0.1141214E-11 -0.2239352E-11  0.7144819E-12  0.1070300E+07              Line 10(147) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2940000E+02 -0.1673744E-17  0.7081336E-12 -0.1990273E-11  0.1776305E-11  0.1070300E+07              Line 10(148) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2960000E+02 -0.2647795E-17  0.3460922E-12 -0.1531638E-11  0.2810042E-11  0.1070300E+07              Line 10(149) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2980000E+02 -0.3608911E-17  0.9644597E-13 -0.8676288E-12  0.3830052E-11  0.1070300E+07              Line 10(150) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+02 -0.4566423E-17  0.0000000E+00  0.0000000E+00  0.4846236E-11  0.1070300E+07              Line 10(151) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.3000000E+03  0.5659072E-02  0.8840408E+03 -0.9096332E+03 -0.2333576E-02                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
  0.6000000E+03  0.2586692E-02 -0.1093096E+04 -0.7284312E+03  0.1192622E-16                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
