    3    2    0                                                                                         Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3e : Number of axial thrusts for elastic section
  150            0.1500000E+02  0.0000000E+00                                                           Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section
  0.4667800E+06  0.4667800E+05  0.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.9335600E+06  0.4667800E+05  0.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.1400340E+07  0.4667800E+05  0.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.1867120E+07  0.4667800E+05  0.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.2333900E+07  0.4667800E+05  0.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.2800680E+07  0.4667800E+05  0.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.3267460E+07  0.4667800E+05  0.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.3734240E+07  0.4667800E+05  0.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.4201020E+07  0.4667800E+05  0.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.4667800E+07  0.4667800E+05  0.1000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.5134580E+07  0.4667800E+05  0.1100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.5601360E+07  0.4667800E+05  0.1200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.6068140E+07  0.4667800E+05  0.1300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.6534920E+07  0.4667800E+05  0.1400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.7001700E+07  0.4667800E+05  0.1500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.7468480E+07  0.4667800E+05  0.1600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.7935260E+07  0.4667800E+05  0.1700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.8402040E+07  0.4667800E+05  0.1800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.8868820E+07  0.4667800E+05  0.1900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.9335600E+07  0.4667800E+05  0.2000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.9802380E+07  0.4667800E+05  0.2100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.1026916E+08  0.4667800E+05  0.2200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.1073594E+08  0.4667800E+05  0.2300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.1120272E+08  0.4667800E+05  0.2400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.1166950E+08  0.4667800E+05  0.2500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.1213628E+08  0.4667800E+05  0.2600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.1260306E+08  0.4667800E+05  0.2700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.1306984E+08  0.4667800E+05  0.2800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.1353662E+08  0.4667800E+05  0.2900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.1400340E+08  0.4667800E+05  0.3000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.1447018E+08  0.4667800E+05  0.3100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.1493696E+08  0.4667800E+05  0.3200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.1540374E+08  0.4667800E+05  0.3300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.1587052E+08  0.4667800E+05  0.3400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.1633730E+08  0.4667800E+05  0.3500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.1680408E+08  0.4667800E+05  0.3600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.1727086E+08  0.4667800E+05  0.3700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.1773764E+08  0.4667800E+05  0.3800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.1820442E+08  0.4667800E+05  0.3900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.1867120E+08  0.4667800E+05  0.4000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.1913798E+08  0.4667800E+05  0.4100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.1960476E+08  0.4667800E+05  0.4200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.2007154E+08  0.4667800E+05  0.4300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.2053832E+08  0.4667800E+05  0.4400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.2100510E+08  0.4667800E+05  0.4500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.2147188E+08  0.4667800E+05  0.4600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.2193866E+08  0.4667800E+05  0.4700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.2240544E+08  0.4667800E+05  0.4800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.2287222E+08  0.4667800E+05  0.4900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.2333900E+08  0.4667800E+05  0.5000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.2380578E+08  0.4667800E+05  0.5100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.2427256E+08  0.4667800E+05  0.5200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.2473934E+08  0.4667800E+05  0.5300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.2520612E+08  0.4667800E+05  0.5400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.2567290E+08  0.4667800E+05  0.5500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.2613968E+08  0.4667800E+05  0.5600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.2660646E+08  0.4667800E+05  0.5700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.2707324E+08  0.4667800E+05  0.5800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.2754002E+08  0.4667800E+05  0.5900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.2800680E+08  0.4667800E+05  0.6000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.2847358E+08  0.4667800E+05  0.6100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.2894036E+08  0.4667800E+05  0.6200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.2940714E+08  0.4667800E+05  0.6300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.2987392E+08  0.4667800E+05  0.6400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.3034070E+08  0.4667800E+05  0.6500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.3080748E+08  0.4667800E+05  0.6600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.3127426E+08  0.4667800E+05  0.6700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.3174104E+08  0.4667800E+05  0.6800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.3220782E+08  0.4667800E+05  0.6900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.3267460E+08  0.4667800E+05  0.7000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.3314138E+08  0.4667800E+05  0.7100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.3360816E+08  0.4667800E+05  0.7200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.3407494E+08  0.4667800E+05  0.7300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.3454172E+08  0.4667800E+05  0.7400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.3500850E+08  0.4667800E+05  0.7500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.3547528E+08  0.4667800E+05  0.7600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.3594206E+08  0.4667800E+05  0.7700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.3640884E+08  0.4667800E+05  0.7800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.3687562E+08  0.4667800E+05  0.7900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.3734240E+08  0.4667800E+05  0.8000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.3780918E+08  0.4667800E+05  0.8100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.3827596E+08  0.4667800E+05  0.8200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.3874274E+08  0.4667800E+05  0.8300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.3920952E+08  0.4667800E+05  0.8400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.3967630E+08  0.4667800E+05  0.8500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.4014308E+08  0.4667800E+05  0.8600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.4060986E+08  0.4667800E+05  0.8700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.4107664E+08  0.4667800E+05  0.8800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.4154342E+08  0.4667800E+05  0.8900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.4201020E+08  0.4667800E+05  0.9000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.4247698E+08  0.4667800E+05  0.9100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.4294376E+08  0.4667800E+05  0.9200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.4341054E+08  0.4667800E+05  0.9300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.4387732E+08  0.4667800E+05  0.9400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.4434410E+08  0.4667800E+05  0.9500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.4481088E+08  0.4667800E+05  0.9600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.4527766E+08  0.4667800E+05  0.9700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.4574444E+08  0.4667800E+05  0.9800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.4621122E+08  0.4667800E+05  0.9900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.4667800E+08  0.4667800E+05  0.1000000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.4714478E+08  0.4667800E+05  0.1010000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.4761156E+08  0.4667800E+05  0.1020000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.4807834E+08  0.4667800E+05  0.1030000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.4854512E+08  0.4667800E+05  0.1040000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.4901190E+08  0.4667800E+05  0.1050000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.4947868E+08  0.4667800E+05  0.1060000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.4994546E+08  0.4667800E+05  0.1070000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.5041224E+08  0.4667800E+05  0.1080000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.5087902E+08  0.4667800E+05  0.1090000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.5134580E+08  0.4667800E+05  0.1100000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.5181258E+08  0.4667800E+05  0.1110000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.5227936E+08  0.4667800E+05  0.1120000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.5274614E+08  0.4667800E+05  0.1130000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.5321292E+08  0.4667800E+05  0.1140000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.5367970E+08  0.4667800E+05  0.1150000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.5414648E+08  0.4667800E+05  0.1160000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.5461326E+08  0.4667800E+05  0.1170000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.5508004E+08  0.4667800E+05  0.1180000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.5554682E+08  0.4667800E+05  0.1190000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.5601360E+08  0.4667800E+05  0.1200000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.5648038E+08  0.4667800E+05  0.1210000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.5694716E+08  0.4667800E+05  0.1220000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.5741394E+08  0.4667800E+05  0.1230000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.5788072E+08  0.4667800E+05  0.1240000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.5834750E+08  0.4667800E+05  0.1250000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.5881428E+08  0.4667800E+05  0.1260000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.5928106E+08  0.4667800E+05  0.1270000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.5974784E+08  0.4667800E+05  0.1280000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.6021462E+08  0.4667800E+05  0.1290000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.6068140E+08  0.4667800E+05  0.1300000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.6114818E+08  0.4667800E+05  0.1310000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.6161496E+08  0.4667800E+05  0.1320000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.6208174E+08  0.4667800E+05  0.1330000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.6254852E+08  0.4667800E+05  0.1340000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.6301530E+08  0.4667800E+05  0.1350000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.6348208E+08  0.4667800E+05  0.1360000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.6394886E+08  0.4667800E+05  0.1370000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.6441564E+08  0.4667800E+05  0.1380000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.6488242E+08  0.4667800E+05  0.1390000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.6534920E+08  0.4667800E+05  0.1400000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.6581598E+08  0.4667800E+05  0.1410000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.6628276E+08  0.4667800E+05  0.1420000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.6674954E+08  0.4667800E+05  0.1430000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.6721632E+08  0.4667800E+05  0.1440000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.6768310E+08  0.4667800E+05  0.1450000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.6814988E+08  0.4667800E+05  0.1460000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.6861666E+08  0.4667800E+05  0.1470000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.6908344E+08  0.4667800E+05  0.1480000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.6955022E+08  0.4667800E+05  0.1490000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.7001700E+08  0.4667800E+05  0.1500000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=150
    2                                                                                                   Line 6 : number of output p-y curves
  0.1000000E+01   17                                                                                    Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m),  p(kN/m),  for stiff clay w/o water
  0.1133827E-04  0.1543889E+02                                                                          Line 8(2): y(m),  p(kN/m),  for stiff clay w/o water
  0.1814123E-03  0.3087778E+02                                                                          Line 8(3): y(m),  p(kN/m),  for stiff clay w/o water
  0.9184000E-03  0.4631667E+02                                                                          Line 8(4): y(m),  p(kN/m),  for stiff clay w/o water
  0.2902598E-02  0.6175556E+02                                                                          Line 8(5): y(m),  p(kN/m),  for stiff clay w/o water
  0.7086420E-02  0.7719444E+02                                                                          Line 8(6): y(m),  p(kN/m),  for stiff clay w/o water
  0.1469440E-01  0.9263333E+02                                                                          Line 8(7): y(m),  p(kN/m),  for stiff clay w/o water
  0.2722319E-01  0.1080722E+03                                                                          Line 8(8): y(m),  p(kN/m),  for stiff clay w/o water
  0.4644156E-01  0.1235111E+03                                                                          Line 8(9): y(m),  p(kN/m),  for stiff clay w/o water
  0.7439040E-01  0.1389500E+03                                                                          Line 8(10): y(m),  p(kN/m),  for stiff clay w/o water
  0.1133827E+00  0.1543889E+03                                                                          Line 8(11): y(m),  p(kN/m),  for stiff clay w/o water
  0.1660036E+00  0.1698278E+03                                                                          Line 8(12): y(m),  p(kN/m),  for stiff clay w/o water
  0.2351104E+00  0.1852667E+03                                                                          Line 8(13): y(m),  p(kN/m),  for stiff clay w/o water
  0.3238324E+00  0.2007056E+03                                                                          Line 8(14): y(m),  p(kN/m),  for stiff clay w/o water
  0.4355710E+00  0.2161444E+03                                                                          Line 8(15): y(m),  p(kN/m),  for stiff clay w/o water
  0.5740000E+00  0.2315833E+03                                                                          Line 8(16): y(m),  p(kN/m),  for stiff clay w/o water
  0.7175000E+00  0.2315833E+03                                                                          Line 8(17): y(m),  p(kN/m),  for stiff clay w/o water
  0.3000000E+01   17                                                                                    Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m),  p(kN/m),  for stiff clay w/o water
  0.1078519E-04  0.2465000E+02                                                                          Line 8(2): y(m),  p(kN/m),  for stiff clay w/o water
  0.1725630E-03  0.4930000E+02                                                                          Line 8(3): y(m),  p(kN/m),  for stiff clay w/o water
  0.8736000E-03  0.7395000E+02                                                                          Line 8(4): y(m),  p(kN/m),  for stiff clay w/o water
  0.2761007E-02  0.9860000E+02                                                                          Line 8(5): y(m),  p(kN/m),  for stiff clay w/o water
  0.6740741E-02  0.1232500E+03                                                                          Line 8(6): y(m),  p(kN/m),  for stiff clay w/o water
  0.1397760E-01  0.1479000E+03                                                                          Line 8(7): y(m),  p(kN/m),  for stiff clay w/o water
  0.2589523E-01  0.1725500E+03                                                                          Line 8(8): y(m),  p(kN/m),  for stiff clay w/o water
  0.4417612E-01  0.1972000E+03                                                                          Line 8(9): y(m),  p(kN/m),  for stiff clay w/o water
  0.7076160E-01  0.2218500E+03                                                                          Line 8(10): y(m),  p(kN/m),  for stiff clay w/o water
  0.1078519E+00  0.2465000E+03                                                                          Line 8(11): y(m),  p(kN/m),  for stiff clay w/o water
  0.1579059E+00  0.2711500E+03                                                                          Line 8(12): y(m),  p(kN/m),  for stiff clay w/o water
  0.2236416E+00  0.2958000E+03                                                                          Line 8(13): y(m),  p(kN/m),  for stiff clay w/o water
  0.3080357E+00  0.3204500E+03                                                                          Line 8(14): y(m),  p(kN/m),  for stiff clay w/o water
  0.4143237E+00  0.3451000E+03                                                                          Line 8(15): y(m),  p(kN/m),  for stiff clay w/o water
  0.5460000E+00  0.3697500E+03                                                                          Line 8(16): y(m),  p(kN/m),  for stiff clay w/o water
  0.6825000E+00  0.3697500E+03                                                                          Line 8(17): y(m),  p(kN/m),  for stiff clay w/o water
    2   91    2                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.2166738E-02  0.7200000E+02  0.1200000E+02 -0.4157912E+02  0.4667800E+05              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E-01  0.2041930E-02  0.7254990E+02  0.9917568E+01 -0.4171816E+02  0.4667800E+05              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+00  0.1921007E-02  0.7299544E+02  0.7828888E+01 -0.4182907E+02  0.4667800E+05              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+00  0.1803994E-02  0.7333636E+02  0.5735384E+01 -0.4191109E+02  0.4667800E+05              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.1690909E-02  0.7357243E+02  0.3638521E+01 -0.4196342E+02  0.4667800E+05              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2500000E+00  0.1581763E-02  0.7370354E+02  0.1539805E+01 -0.4198522E+02  0.4667800E+05              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+00  0.1476566E-02  0.7372963E+02 -0.5592153E+00 -0.4197560E+02  0.4667800E+05              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3500000E+00  0.1375317E-02  0.7365072E+02 -0.2656946E+01 -0.4193362E+02  0.4667800E+05              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.1278013E-02  0.7346691E+02 -0.4751743E+01 -0.4185828E+02  0.4667800E+05              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+00  0.1184644E-02  0.7317840E+02 -0.6841913E+01 -0.4174851E+02  0.4667800E+05              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+00  0.1095194E-02  0.7278546E+02 -0.8925705E+01 -0.4160317E+02  0.4667800E+05              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5500000E+00  0.1009642E-02  0.7228846E+02 -0.1100131E+02 -0.4142099E+02  0.4667800E+05              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.9279617E-03  0.7168784E+02 -0.1306685E+02 -0.4120064E+02  0.4667800E+05              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6500000E+00  0.8501210E-03  0.7098416E+02 -0.1512038E+02 -0.4094061E+02  0.4667800E+05              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+00  0.7760822E-03  0.7017808E+02 -0.1715988E+02 -0.4063926E+02  0.4667800E+05              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7500000E+00  0.7058020E-03  0.6927034E+02 -0.1918323E+02 -0.4029475E+02  0.4667800E+05              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.6392318E-03  0.6826181E+02 -0.2118822E+02 -0.3990501E+02  0.4667800E+05              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8500000E+00  0.5763176E-03  0.6715346E+02 -0.2317254E+02 -0.3946766E+02  0.4667800E+05              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+00  0.5170000E-03  0.6594639E+02 -0.2513373E+02 -0.3897997E+02  0.4667800E+05              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9500000E+00  0.4612144E-03  0.6464182E+02 -0.2706920E+02 -0.3843876E+02  0.4667800E+05              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.4088909E-03  0.6324109E+02 -0.2897617E+02 -0.3784024E+02  0.4667800E+05              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1050000E+01  0.3599546E-03  0.6174572E+02 -0.3085168E+02 -0.3717985E+02  0.4667800E+05              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+01  0.3143252E-03  0.6015734E+02 -0.3269247E+02 -0.3645201E+02  0.4667800E+05              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1150000E+01  0.2719177E-03  0.5847779E+02 -0.3449501E+02 -0.3564971E+02  0.4667800E+05              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.2326423E-03  0.5670907E+02 -0.3625536E+02 -0.3476399E+02  0.4667800E+05              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1250000E+01  0.1964041E-03  0.5485339E+02 -0.3796903E+02 -0.3378308E+02  0.4667800E+05              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+01  0.1631037E-03  0.5291321E+02 -0.3963089E+02 -0.3269095E+02  0.4667800E+05              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1350000E+01  0.1326373E-03  0.5089126E+02 -0.4123478E+02 -0.3146495E+02  0.4667800E+05              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.1048965E-03  0.4879060E+02 -0.4277319E+02 -0.3007143E+02  0.4667800E+05              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1450000E+01  0.7976894E-04  0.4661473E+02 -0.4423640E+02 -0.2845690E+02  0.4667800E+05              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+01  0.5713795E-04  0.4436768E+02 -0.4561102E+02 -0.2652803E+02  0.4667800E+05              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1550000E+01  0.3688321E-04  0.4205427E+02 -0.4687663E+02 -0.2409635E+02  0.4667800E+05              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.1888084E-04  0.3968059E+02 -0.4799567E+02 -0.2066523E+02  0.4667800E+05              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1650000E+01  0.3003702E-05  0.3725521E+02 -0.4863998E+02 -0.5107160E+01  0.4667800E+05              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+01 -0.1087811E-04  0.3481704E+02 -0.4829942E+02  0.1872978E+02  0.4667800E+05              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1750000E+01 -0.2289518E-04  0.3242566E+02 -0.4727029E+02  0.2243548E+02  0.4667800E+05              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01 -0.3317557E-04  0.3009034E+02 -0.4608605E+02  0.2493411E+02  0.4667800E+05              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1850000E+01 -0.4184438E-04  0.2781734E+02 -0.4479379E+02  0.2675598E+02  0.4667800E+05              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+01 -0.4902334E-04  0.2561120E+02 -0.4342039E+02  0.2818020E+02  0.4667800E+05              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1950000E+01 -0.5483060E-04  0.2347549E+02 -0.4198255E+02  0.2933353E+02  0.4667800E+05              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01 -0.5938054E-04  0.2141310E+02 -0.4049208E+02  0.3028510E+02  0.4667800E+05              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2050000E+01 -0.6278364E-04  0.1942640E+02 -0.3895803E+02  0.3107697E+02  0.4667800E+05              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+01 -0.6514629E-04  0.1751738E+02 -0.3738769E+02  0.3173668E+02  0.4667800E+05              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2150000E+01 -0.6657074E-04  0.1568769E+02 -0.3578719E+02  0.3228325E+02  0.4667800E+05              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01 -0.6715498E-04  0.1393870E+02 -0.3416185E+02  0.3273032E+02  0.4667800E+05              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2250000E+01 -0.6699268E-04  0.1227151E+02 -0.3251639E+02  0.3308799E+02  0.4667800E+05              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2300000E+01 -0.6617314E-04  0.1068704E+02 -0.3085510E+02  0.3336386E+02  0.4667800E+05              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2350000E+01 -0.6478122E-04  0.9185972E+01 -0.2918190E+02  0.3356378E+02  0.4667800E+05              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01 -0.6289731E-04  0.7768803E+01 -0.2750050E+02  0.3369232E+02  0.4667800E+05              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2450000E+01 -0.6059732E-04  0.6435859E+01 -0.2581437E+02  0.3375304E+02  0.4667800E+05              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2500000E+01 -0.5795263E-04  0.5187292E+01 -0.2412682E+02  0.3374873E+02  0.4667800E+05              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2550000E+01 -0.5503012E-04  0.4023093E+01 -0.2244107E+02  0.3368160E+02  0.4667800E+05              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01 -0.5189214E-04  0.2943094E+01 -0.2076019E+02  0.3355335E+02  0.4667800E+05              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2650000E+01 -0.4859654E-04  0.1946977E+01 -0.1908723E+02  0.3336528E+02  0.4667800E+05              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2700000E+01 -0.4519665E-04  0.1034271E+01 -0.1742513E+02  0.3311836E+02  0.4667800E+05              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2750000E+01 -0.4174137E-04  0.2043609E+00 -0.1577684E+02  0.3281324E+02  0.4667800E+05              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01 -0.3827515E-04 -0.5435168E+00 -0.1414526E+02  0.3245031E+02  0.4667800E+05              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2850000E+01 -0.3483804E-04 -0.1210268E+01 -0.1253326E+02  0.3202968E+02  0.4667800E+05              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2900000E+01 -0.3146574E-04 -0.1796944E+01 -0.1094373E+02  0.3155124E+02  0.4667800E+05              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2950000E+01 -0.2818969E-04 -0.2304741E+01 -0.9379587E+01  0.3101458E+02  0.4667800E+05              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01 -0.2503708E-04 -0.2735000E+01 -0.7843748E+01  0.3041898E+02  0.4667800E+05              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3050000E+01 -0.2203095E-04 -0.3089208E+01 -0.6339189E+01  0.2976338E+02  0.4667800E+05              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3100000E+01 -0.1919027E-04 -0.3369006E+01 -0.4868949E+01  0.2904621E+02  0.4667800E+05              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3150000E+01 -0.1653003E-04 -0.3576186E+01 -0.3436161E+01  0.2826530E+02  0.4667800E+05              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01 -0.1406132E-04 -0.3712699E+01 -0.1884591E+01  0.3379752E+02  0.4667800E+05              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3250000E+01 -0.1179147E-04 -0.3764716E+01 -0.3240431E+00  0.2862439E+02  0.4667800E+05              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3300000E+01 -0.9723240E-05 -0.3745169E+01  0.9875053E+00  0.2383754E+02  0.4667800E+05              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3350000E+01 -0.7855599E-05 -0.3666025E+01  0.2069654E+01  0.1944841E+02  0.4667800E+05              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01 -0.6184304E-05 -0.3538256E+01  0.2942376E+01  0.1546048E+02  0.4667800E+05              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3450000E+01 -0.4702513E-05 -0.3371834E+01  0.3625647E+01  0.1187033E+02  0.4667800E+05              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3500000E+01 -0.3401313E-05 -0.3175733E+01  0.4139122E+01  0.8668694E+01  0.4667800E+05              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3550000E+01 -0.2270199E-05 -0.2957958E+01  0.4501876E+01  0.5841434E+01  0.4667800E+05              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01 -0.1297509E-05 -0.2725577E+01  0.4732173E+01  0.3370457E+01  0.4667800E+05              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3650000E+01 -0.4707966E-06 -0.2484768E+01  0.4847298E+01  0.1234552E+01  0.4667800E+05              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3700000E+01  0.2228355E-06 -0.2240870E+01  0.4863416E+01 -0.5898388E+00  0.4667800E+05              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3750000E+01  0.7964501E-06 -0.1998446E+01  0.4795472E+01 -0.2127923E+01  0.4667800E+05              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.1263031E-05 -0.1761339E+01  0.4657125E+01 -0.3405930E+01  0.4667800E+05              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3850000E+01  0.1635278E-05 -0.1532746E+01  0.4460713E+01 -0.4450551E+01  0.4667800E+05              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3900000E+01  0.1925433E-05 -0.1315278E+01  0.4217239E+01 -0.5288441E+01  0.4667800E+05              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3950000E+01  0.2145144E-05 -0.1111029E+01  0.3936383E+01 -0.5945792E+01  0.4667800E+05              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.2305349E-05 -0.9216449E+00  0.3626539E+01 -0.6447944E+01  0.4667800E+05              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4050000E+01  0.2416193E-05 -0.7483795E+00  0.3294864E+01 -0.6819066E+01  0.4667800E+05              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4100000E+01  0.2486956E-05 -0.5921612E+00  0.2947341E+01 -0.7081865E+01  0.4667800E+05              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4150000E+01  0.2526002E-05 -0.4536471E+00  0.2588861E+01 -0.7257348E+01  0.4667800E+05              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.2540752E-05 -0.3332760E+00  0.2223312E+01 -0.7364606E+01  0.4667800E+05              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4250000E+01  0.2537653E-05 -0.2313161E+00  0.1853681E+01 -0.7420635E+01  0.4667800E+05              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4300000E+01  0.2522164E-05 -0.1479076E+00  0.1482161E+01 -0.7440170E+01  0.4667800E+05              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4350000E+01  0.2498754E-05 -0.8309946E-01  0.1110268E+01 -0.7435546E+01  0.4667800E+05              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.2470893E-05 -0.3688009E-01  0.7389650E+00 -0.7416563E+01  0.4667800E+05              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4450000E+01  0.2441057E-05 -0.9202094E-02  0.3687919E+00 -0.7390363E+01  0.4667800E+05              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+01  0.2410728E-05  0.0000000E+00  0.0000000E+00 -0.7361311E+01  0.4667800E+05              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.7335058E-02  0.1500000E+03  0.2500000E+02 -0.5639749E+02  0.4667800E+05              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E-01  0.6999769E-02  0.1511845E+03  0.2217097E+02 -0.5676366E+02  0.4667800E+05              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+00  0.6672577E-02  0.1522270E+03  0.1932432E+02 -0.5710225E+02  0.4667800E+05              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+00  0.6353538E-02  0.1531267E+03  0.1646145E+02 -0.5741260E+02  0.4667800E+05              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.6042700E-02  0.1538826E+03  0.1358379E+02 -0.5769404E+02  0.4667800E+05              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2500000E+00  0.5740104E-02  0.1544942E+03  0.1069279E+02 -0.5794587E+02  0.4667800E+05              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+00  0.5445783E-02  0.1549609E+03  0.7789958E+01 -0.5816736E+02  0.4667800E+05              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3500000E+00  0.5159761E-02  0.1552819E+03  0.4876830E+01 -0.5835776E+02  0.4667800E+05              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.4882056E-02  0.1554570E+03  0.1954979E+01 -0.5851628E+02  0.4667800E+05              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+00  0.4612676E-02  0.1554856E+03 -0.9739808E+00 -0.5864211E+02  0.4667800E+05              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+00  0.4351625E-02  0.1553676E+03 -0.3908393E+01 -0.5873438E+02  0.4667800E+05              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5500000E+00  0.4098894E-02  0.1551025E+03 -0.6846558E+01 -0.5879221E+02  0.4667800E+05              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.3854471E-02  0.1546904E+03 -0.9786729E+01 -0.5881463E+02  0.4667800E+05              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6500000E+00  0.3618332E-02  0.1541310E+03 -0.1272711E+02 -0.5880066E+02  0.4667800E+05              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+00  0.3390449E-02  0.1534246E+03 -0.1566586E+02 -0.5874922E+02  0.4667800E+05              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7500000E+00  0.3170782E-02  0.1525712E+03 -0.1860107E+02 -0.5865918E+02  0.4667800E+05              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.2959287E-02  0.1515710E+03 -0.2153078E+02 -0.5852933E+02  0.4667800E+05              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8500000E+00  0.2755911E-02  0.1504243E+03 -0.2445297E+02 -0.5835837E+02  0.4667800E+05              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+00  0.2560590E-02  0.1491317E+03 -0.2736555E+02 -0.5814487E+02  0.4667800E+05              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9500000E+00  0.2373257E-02  0.1476935E+03 -0.3026636E+02 -0.5788731E+02  0.4667800E+05              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.2193834E-02  0.1461105E+03 -0.3315314E+02 -0.5758399E+02  0.4667800E+05              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1050000E+01  0.2022236E-02  0.1443835E+03 -0.3602357E+02 -0.5723306E+02  0.4667800E+05              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+01  0.1858372E-02  0.1425132E+03 -0.3887521E+02 -0.5683245E+02  0.4667800E+05              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1150000E+01  0.1702140E-02  0.1405007E+03 -0.4170551E+02 -0.5637984E+02  0.4667800E+05              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.1553433E-02  0.1383472E+03 -0.4451182E+02 -0.5587261E+02  0.4667800E+05              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1250000E+01  0.1412136E-02  0.1360539E+03 -0.4729133E+02 -0.5530778E+02  0.4667800E+05              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+01  0.1278126E-02  0.1336222E+03 -0.5004108E+02 -0.5468191E+02  0.4667800E+05              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1350000E+01  0.1151272E-02  0.1310537E+03 -0.5275790E+02 -0.5399096E+02  0.4667800E+05              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.1031438E-02  0.1283501E+03 -0.5543843E+02 -0.5323021E+02  0.4667800E+05              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1450000E+01  0.9184772E-03  0.1255134E+03 -0.5807903E+02 -0.5239395E+02  0.4667800E+05              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+01  0.8122391E-03  0.1225455E+03 -0.6067576E+02 -0.5147529E+02  0.4667800E+05              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1550000E+01  0.7125643E-03  0.1194489E+03 -0.6322429E+02 -0.5046567E+02  0.4667800E+05              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.6192870E-03  0.1162260E+03 -0.6571979E+02 -0.4935430E+02  0.4667800E+05              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1650000E+01  0.5322346E-03  0.1128796E+03 -0.6815682E+02 -0.4812724E+02  0.4667800E+05              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+01  0.4512278E-03  0.1094128E+03 -0.7052916E+02 -0.4676599E+02  0.4667800E+05              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1750000E+01  0.3760811E-03  0.1058290E+03 -0.7282943E+02 -0.4524515E+02  0.4667800E+05              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.3066023E-03  0.1021320E+03 -0.7504877E+02 -0.4352843E+02  0.4667800E+05              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1850000E+01  0.2425936E-03  0.9832615E+02 -0.7717601E+02 -0.4156109E+02  0.4667800E+05              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+01  0.1838511E-03  0.9441628E+02 -0.7919640E+02 -0.3925439E+02  0.4667800E+05              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1950000E+01  0.1301653E-03  0.9040819E+02 -0.8108897E+02 -0.3644851E+02  0.4667800E+05              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.8132172E-04  0.8630892E+02 -0.8282025E+02 -0.3280275E+02  0.4667800E+05              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2050000E+01  0.3710068E-04  0.8212757E+02 -0.8432292E+02 -0.2730404E+02  0.4667800E+05              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+01 -0.2721745E-05  0.7787789E+02 -0.8487647E+02  0.5162051E+01  0.4667800E+05              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2150000E+01 -0.3837315E-04  0.7364105E+02 -0.8404500E+02  0.2809678E+02  0.4667800E+05              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01 -0.7008046E-04  0.6947440E+02 -0.8251595E+02  0.3306528E+02  0.4667800E+05              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2250000E+01 -0.9806683E-04  0.6539035E+02 -0.8077966E+02  0.3638613E+02  0.4667800E+05              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2300000E+01 -0.1225510E-03  0.6139722E+02 -0.7889712E+02  0.3891570E+02  0.4667800E+05              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2350000E+01 -0.1437468E-03  0.5750132E+02 -0.7690019E+02  0.4096148E+02  0.4667800E+05              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01 -0.1618630E-03  0.5370779E+02 -0.7480935E+02  0.4267218E+02  0.4667800E+05              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2450000E+01 -0.1771026E-03  0.5002089E+02 -0.7263925E+02  0.4413191E+02  0.4667800E+05              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2500000E+01 -0.1896632E-03  0.4644428E+02 -0.7040112E+02  0.4539317E+02  0.4667800E+05              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2550000E+01 -0.1997363E-03  0.4298112E+02 -0.6810401E+02  0.4649100E+02  0.4667800E+05              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01 -0.2075075E-03  0.3963415E+02 -0.6575549E+02  0.4744998E+02  0.4667800E+05              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2650000E+01 -0.2131558E-03  0.3640577E+02 -0.6336204E+02  0.4828798E+02  0.4667800E+05              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2700000E+01 -0.2168544E-03  0.3329808E+02 -0.6092938E+02  0.4901838E+02  0.4667800E+05              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2750000E+01 -0.2187695E-03  0.3031292E+02 -0.5846264E+02  0.4965142E+02  0.4667800E+05              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01 -0.2190612E-03  0.2745185E+02 -0.5596647E+02  0.5019505E+02  0.4667800E+05              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2850000E+01 -0.2178825E-03  0.2471626E+02 -0.5344521E+02  0.5065555E+02  0.4667800E+05              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2900000E+01 -0.2153801E-03  0.2210728E+02 -0.5090287E+02  0.5103787E+02  0.4667800E+05              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2950000E+01 -0.2116937E-03  0.1962588E+02 -0.4834328E+02  0.5134596E+02  0.4667800E+05              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01 -0.2069561E-03  0.1727282E+02 -0.4577005E+02  0.5158294E+02  0.4667800E+05              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3050000E+01 -0.2012934E-03  0.1504871E+02 -0.4318670E+02  0.5175122E+02  0.4667800E+05              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3100000E+01 -0.1948248E-03  0.1295397E+02 -0.4059660E+02  0.5185265E+02  0.4667800E+05              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3150000E+01 -0.1876623E-03  0.1098885E+02 -0.3800307E+02  0.5188854E+02  0.4667800E+05              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01 -0.1799113E-03  0.9153440E+01 -0.3540937E+02  0.5185970E+02  0.4667800E+05              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3250000E+01 -0.1716701E-03  0.7447672E+01 -0.3281871E+02  0.5176649E+02  0.4667800E+05              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3300000E+01 -0.1630300E-03  0.5871315E+01 -0.3023433E+02  0.5160877E+02  0.4667800E+05              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3350000E+01 -0.1540754E-03  0.4423975E+01 -0.2765947E+02  0.5138589E+02  0.4667800E+05              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01 -0.1448839E-03  0.3105096E+01 -0.2509740E+02  0.5109663E+02  0.4667800E+05              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3450000E+01 -0.1355260E-03  0.1913956E+01 -0.2255151E+02  0.5073911E+02  0.4667800E+05              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3500000E+01 -0.1260657E-03  0.8496630E+00 -0.2002527E+02  0.5031064E+02  0.4667800E+05              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3550000E+01 -0.1165599E-03 -0.8885454E-01 -0.1752231E+02  0.4980756E+02  0.4667800E+05              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01 -0.1070588E-03 -0.9028531E+00 -0.1504650E+02  0.4922496E+02  0.4667800E+05              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3650000E+01 -0.9760604E-04 -0.1593789E+01 -0.1260197E+02  0.4855628E+02  0.4667800E+05              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3700000E+01 -0.8823867E-04 -0.2163332E+01 -0.1019324E+02  0.4779281E+02  0.4667800E+05              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3750000E+01 -0.7898716E-04 -0.2613392E+01 -0.7825349E+01  0.4692280E+02  0.4667800E+05              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01 -0.6987563E-04 -0.2946142E+01 -0.5504022E+01  0.4593026E+02  0.4667800E+05              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3850000E+01 -0.6092188E-04 -0.3164065E+01 -0.3235942E+01  0.4479295E+02  0.4667800E+05              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3900000E+01 -0.5213760E-04 -0.3270003E+01 -0.1029144E+01  0.4347896E+02  0.4667800E+05              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3950000E+01 -0.4352845E-04 -0.3267240E+01  0.1106349E+01  0.4194076E+02  0.4667800E+05              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01 -0.3509429E-04 -0.3159623E+01  0.3157451E+01  0.4010333E+02  0.4667800E+05              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4050000E+01 -0.2682936E-04 -0.2951746E+01  0.5105985E+01  0.3783803E+02  0.4667800E+05              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4100000E+01 -0.1872252E-04 -0.2649270E+01  0.6924278E+01  0.3489369E+02  0.4667800E+05              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4150000E+01 -0.1075757E-04 -0.2259559E+01  0.8569298E+01  0.3090710E+02  0.4667800E+05              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01 -0.2913633E-05 -0.1792578E+01  0.9553111E+01  0.8445435E+01  0.4667800E+05              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4250000E+01  0.4834293E-05 -0.1304482E+01  0.9410835E+01 -0.1413650E+02  0.4667800E+05              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4300000E+01  0.1251235E-04 -0.8517257E+00  0.8134663E+01 -0.3691037E+02  0.4667800E+05              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4350000E+01  0.2014480E-04 -0.4912450E+00  0.6283406E+01 -0.3713989E+02  0.4667800E+05              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.2775093E-04 -0.2236137E+00  0.4340266E+01 -0.4058574E+02  0.4667800E+05              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4450000E+01  0.3534508E-04 -0.5744647E-01  0.2238414E+01 -0.4348831E+02  0.4667800E+05              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+01  0.4293616E-04  0.0000000E+00  0.0000000E+00 -0.4604827E+02  0.4667800E+05              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.1200000E+02  0.2166738E-02  0.7372963E+02 -0.4863998E+02 -0.2534731E-02                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
  0.2500000E+02  0.7335058E-02  0.1554856E+03 -0.8487647E+02 -0.6786120E-02                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
