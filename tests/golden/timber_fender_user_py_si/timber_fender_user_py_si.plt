    3    2    0                                                                                         Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3e : Number of axial thrusts for elastic section
  150            0.2000000E+02  0.0000000E+00                                                           Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section
  0.1067792E+06  0.1067792E+05  0.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.2135584E+06  0.1067792E+05  0.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.3203376E+06  0.1067792E+05  0.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.4271168E+06  0.1067792E+05  0.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.5338960E+06  0.1067792E+05  0.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.6406752E+06  0.1067792E+05  0.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.7474544E+06  0.1067792E+05  0.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.8542336E+06  0.1067792E+05  0.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.9610128E+06  0.1067792E+05  0.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.1067792E+07  0.1067792E+05  0.1000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.1174571E+07  0.1067792E+05  0.1100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.1281350E+07  0.1067792E+05  0.1200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.1388130E+07  0.1067792E+05  0.1300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.1494909E+07  0.1067792E+05  0.1400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.1601688E+07  0.1067792E+05  0.1500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.1708467E+07  0.1067792E+05  0.1600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.1815246E+07  0.1067792E+05  0.1700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.1922026E+07  0.1067792E+05  0.1800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.2028805E+07  0.1067792E+05  0.1900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.2135584E+07  0.1067792E+05  0.2000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.2242363E+07  0.1067792E+05  0.2100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.2349142E+07  0.1067792E+05  0.2200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.2455922E+07  0.1067792E+05  0.2300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.2562701E+07  0.1067792E+05  0.2400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.2669480E+07  0.1067792E+05  0.2500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.2776259E+07  0.1067792E+05  0.2600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.2883038E+07  0.1067792E+05  0.2700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.2989818E+07  0.1067792E+05  0.2800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.3096597E+07  0.1067792E+05  0.2900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.3203376E+07  0.1067792E+05  0.3000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.3310155E+07  0.1067792E+05  0.3100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.3416934E+07  0.1067792E+05  0.3200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.3523714E+07  0.1067792E+05  0.3300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.3630493E+07  0.1067792E+05  0.3400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.3737272E+07  0.1067792E+05  0.3500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.3844051E+07  0.1067792E+05  0.3600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.3950830E+07  0.1067792E+05  0.3700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.4057610E+07  0.1067792E+05  0.3800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.4164389E+07  0.1067792E+05  0.3900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.4271168E+07  0.1067792E+05  0.4000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.4377947E+07  0.1067792E+05  0.4100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.4484726E+07  0.1067792E+05  0.4200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.4591506E+07  0.1067792E+05  0.4300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.4698285E+07  0.1067792E+05  0.4400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.4805064E+07  0.1067792E+05  0.4500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.4911843E+07  0.1067792E+05  0.4600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.5018622E+07  0.1067792E+05  0.4700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.5125402E+07  0.1067792E+05  0.4800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.5232181E+07  0.1067792E+05  0.4900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.5338960E+07  0.1067792E+05  0.5000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.5445739E+07  0.1067792E+05  0.5100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.5552518E+07  0.1067792E+05  0.5200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.5659298E+07  0.1067792E+05  0.5300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.5766077E+07  0.1067792E+05  0.5400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.5872856E+07  0.1067792E+05  0.5500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.5979635E+07  0.1067792E+05  0.5600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.6086414E+07  0.1067792E+05  0.5700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.6193194E+07  0.1067792E+05  0.5800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.6299973E+07  0.1067792E+05  0.5900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.6406752E+07  0.1067792E+05  0.6000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.6513531E+07  0.1067792E+05  0.6100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.6620310E+07  0.1067792E+05  0.6200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.6727090E+07  0.1067792E+05  0.6300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.6833869E+07  0.1067792E+05  0.6400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.6940648E+07  0.1067792E+05  0.6500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.7047427E+07  0.1067792E+05  0.6600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.7154206E+07  0.1067792E+05  0.6700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.7260986E+07  0.1067792E+05  0.6800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.7367765E+07  0.1067792E+05  0.6900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.7474544E+07  0.1067792E+05  0.7000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.7581323E+07  0.1067792E+05  0.7100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.7688102E+07  0.1067792E+05  0.7200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.7794882E+07  0.1067792E+05  0.7300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.7901661E+07  0.1067792E+05  0.7400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.8008440E+07  0.1067792E+05  0.7500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.8115219E+07  0.1067792E+05  0.7600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.8221998E+07  0.1067792E+05  0.7700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.8328778E+07  0.1067792E+05  0.7800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.8435557E+07  0.1067792E+05  0.7900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.8542336E+07  0.1067792E+05  0.8000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.8649115E+07  0.1067792E+05  0.8100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.8755894E+07  0.1067792E+05  0.8200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.8862674E+07  0.1067792E+05  0.8300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.8969453E+07  0.1067792E+05  0.8400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.9076232E+07  0.1067792E+05  0.8500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.9183011E+07  0.1067792E+05  0.8600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.9289790E+07  0.1067792E+05  0.8700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.9396570E+07  0.1067792E+05  0.8800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.9503349E+07  0.1067792E+05  0.8900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.9610128E+07  0.1067792E+05  0.9000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.9716907E+07  0.1067792E+05  0.9100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.9823686E+07  0.1067792E+05  0.9200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.9930466E+07  0.1067792E+05  0.9300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.1003724E+08  0.1067792E+05  0.9400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.1014402E+08  0.1067792E+05  0.9500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.1025080E+08  0.1067792E+05  0.9600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.1035758E+08  0.1067792E+05  0.9700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.1046436E+08  0.1067792E+05  0.9800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.1057114E+08  0.1067792E+05  0.9900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.1067792E+08  0.1067792E+05  0.1000000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.1078470E+08  0.1067792E+05  0.1010000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.1089148E+08  0.1067792E+05  0.1020000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.1099826E+08  0.1067792E+05  0.1030000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.1110504E+08  0.1067792E+05  0.1040000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.1121182E+08  0.1067792E+05  0.1050000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.1131860E+08  0.1067792E+05  0.1060000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.1142537E+08  0.1067792E+05  0.1070000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.1153215E+08  0.1067792E+05  0.1080000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.1163893E+08  0.1067792E+05  0.1090000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.1174571E+08  0.1067792E+05  0.1100000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.1185249E+08  0.1067792E+05  0.1110000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.1195927E+08  0.1067792E+05  0.1120000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.1206605E+08  0.1067792E+05  0.1130000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.1217283E+08  0.1067792E+05  0.1140000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.1227961E+08  0.1067792E+05  0.1150000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.1238639E+08  0.1067792E+05  0.1160000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.1249317E+08  0.1067792E+05  0.1170000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.1259995E+08  0.1067792E+05  0.1180000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.1270672E+08  0.1067792E+05  0.1190000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.1281350E+08  0.1067792E+05  0.1200000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.1292028E+08  0.1067792E+05  0.1210000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.1302706E+08  0.1067792E+05  0.1220000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.1313384E+08  0.1067792E+05  0.1230000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.1324062E+08  0.1067792E+05  0.1240000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.1334740E+08  0.1067792E+05  0.1250000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.1345418E+08  0.1067792E+05  0.1260000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.1356096E+08  0.1067792E+05  0.1270000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.1366774E+08  0.1067792E+05  0.1280000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.1377452E+08  0.1067792E+05  0.1290000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.1388130E+08  0.1067792E+05  0.1300000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.1398808E+08  0.1067792E+05  0.1310000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.1409485E+08  0.1067792E+05  0.1320000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.1420163E+08  0.1067792E+05  0.1330000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.1430841E+08  0.1067792E+05  0.1340000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.1441519E+08  0.1067792E+05  0.1350000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.1452197E+08  0.1067792E+05  0.1360000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.1462875E+08  0.1067792E+05  0.1370000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.1473553E+08  0.1067792E+05  0.1380000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.1484231E+08  0.1067792E+05  0.1390000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.1494909E+08  0.1067792E+05  0.1400000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.1505587E+08  0.1067792E+05  0.1410000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.1516265E+08  0.1067792E+05  0.1420000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.1526943E+08  0.1067792E+05  0.1430000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.1537620E+08  0.1067792E+05  0.1440000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.1548298E+08  0.1067792E+05  0.1450000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.1558976E+08  0.1067792E+05  0.1460000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.1569654E+08  0.1067792E+05  0.1470000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.1580332E+08  0.1067792E+05  0.1480000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.1591010E+08  0.1067792E+05  0.1490000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.1601688E+08  0.1067792E+05  0.1500000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=150
    2                                                                                                   Line 6 : number of output p-y curves
  0.5000000E+01   17                                                                                    Line 7:  User-input p-y curve depth (m), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m),  p(kN/m),  for user-input p-y curve
  0.7500000E-04  0.1410000E+00                                                                          Line 8(2): y(m),  p(kN/m),  for user-input p-y curve
  0.4687500E-03  0.8812500E+00                                                                          Line 8(3): y(m),  p(kN/m),  for user-input p-y curve
  0.9375000E-03  0.1762500E+01                                                                          Line 8(4): y(m),  p(kN/m),  for user-input p-y curve
  0.1406250E-02  0.2643750E+01                                                                          Line 8(5): y(m),  p(kN/m),  for user-input p-y curve
  0.1875000E-02  0.3525000E+01                                                                          Line 8(6): y(m),  p(kN/m),  for user-input p-y curve
  0.2343750E-02  0.4406250E+01                                                                          Line 8(7): y(m),  p(kN/m),  for user-input p-y curve
  0.2812500E-02  0.5287500E+01                                                                          Line 8(8): y(m),  p(kN/m),  for user-input p-y curve
  0.3281250E-02  0.6168750E+01                                                                          Line 8(9): y(m),  p(kN/m),  for user-input p-y curve
  0.3750000E-02  0.7050000E+01                                                                          Line 8(10): y(m),  p(kN/m),  for user-input p-y curve
  0.4218750E-02  0.7931250E+01                                                                          Line 8(11): y(m),  p(kN/m),  for user-input p-y curve
  0.4687500E-02  0.8812500E+01                                                                          Line 8(12): y(m),  p(kN/m),  for user-input p-y curve
  0.5156250E-02  0.9568750E+01                                                                          Line 8(13): y(m),  p(kN/m),  for user-input p-y curve
  0.5625000E-02  0.1007500E+02                                                                          Line 8(14): y(m),  p(kN/m),  for user-input p-y curve
  0.1500000E-01  0.1750000E+02                                                                          Line 8(15): y(m),  p(kN/m),  for user-input p-y curve
  0.2812500E-01  0.2204167E+02                                                                          Line 8(16): y(m),  p(kN/m),  for user-input p-y curve
  0.3750000E-01  0.2416667E+02                                                                          Line 8(17): y(m),  p(kN/m),  for user-input p-y curve
  0.1000000E+02   17                                                                                    Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m),  p(kN/m),  for soft clay
  0.1024964E-04  0.6519097E+01                                                                          Line 8(2): y(m),  p(kN/m),  for soft clay
  0.8199708E-04  0.1303819E+02                                                                          Line 8(3): y(m),  p(kN/m),  for soft clay
  0.2767402E-03  0.1955729E+02                                                                          Line 8(4): y(m),  p(kN/m),  for soft clay
  0.6559767E-03  0.2607639E+02                                                                          Line 8(5): y(m),  p(kN/m),  for soft clay
  0.1281204E-02  0.3259548E+02                                                                          Line 8(6): y(m),  p(kN/m),  for soft clay
  0.2213921E-02  0.3911458E+02                                                                          Line 8(7): y(m),  p(kN/m),  for soft clay
  0.3515625E-02  0.4563368E+02                                                                          Line 8(8): y(m),  p(kN/m),  for soft clay
  0.5247813E-02  0.5215277E+02                                                                          Line 8(9): y(m),  p(kN/m),  for soft clay
  0.7471984E-02  0.5867187E+02                                                                          Line 8(10): y(m),  p(kN/m),  for soft clay
  0.1024964E-01  0.6519097E+02                                                                          Line 8(11): y(m),  p(kN/m),  for soft clay
  0.1364226E-01  0.7171007E+02                                                                          Line 8(12): y(m),  p(kN/m),  for soft clay
  0.1771137E-01  0.7822916E+02                                                                          Line 8(13): y(m),  p(kN/m),  for soft clay
  0.2251845E-01  0.8474826E+02                                                                          Line 8(14): y(m),  p(kN/m),  for soft clay
  0.2812500E-01  0.9126736E+02                                                                          Line 8(15): y(m),  p(kN/m),  for soft clay
  0.1406250E+00  0.9126736E+02                                                                          Line 8(16): y(m),  p(kN/m),  for soft clay
  0.1500000E+00  0.9126736E+02                                                                          Line 8(17): y(m),  p(kN/m),  for soft clay
    2  151    2                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.9184653E-01  0.7409295E-09  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+00  0.8953787E-01  0.1546173E+01  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.8723066E-01  0.3092317E+01  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+00  0.8492635E-01  0.4638404E+01  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.8262638E-01  0.6184403E+01  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+00  0.8033220E-01  0.7730286E+01  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.7804527E-01  0.9276025E+01  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+00  0.7576702E-01  0.1082159E+02  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.7349890E-01  0.1236695E+02  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+00  0.7124237E-01  0.1391208E+02  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.6899886E-01  0.1545695E+02  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+01  0.6676983E-01  0.1700153E+02  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.6455672E-01  0.1854580E+02  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+01  0.6236098E-01  0.2008971E+02  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.6018406E-01  0.2163325E+02  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+01  0.5802739E-01  0.2317638E+02  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.5589243E-01  0.2471908E+02  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+01  0.5378062E-01  0.2626132E+02  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.5169341E-01  0.2780306E+02  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+01  0.4963223E-01  0.2934429E+02  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.4759853E-01  0.3088496E+02  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+01  0.4559376E-01  0.3242506E+02  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.4361935E-01  0.3396454E+02  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2300000E+01  0.4167675E-01  0.3550340E+02  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.3976740E-01  0.3704158E+02  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2500000E+01  0.3789274E-01  0.3857908E+02  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.3605421E-01  0.4011585E+02  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2700000E+01  0.3425325E-01  0.4165187E+02  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.3249130E-01  0.4318710E+02  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2900000E+01  0.3076979E-01  0.4472153E+02  0.1500000E+02  0.0000000E+00  0.1067792E+05              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.2909017E-01  0.4625513E+02  0.1438940E+02 -0.1221205E+02  0.1067792E+05              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3100000E+01  0.2745386E-01  0.4766573E+02  0.1315436E+02 -0.1248866E+02  0.1067792E+05              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.2586219E-01  0.4895056E+02  0.1189211E+02 -0.1275637E+02  0.1067792E+05              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3300000E+01  0.2431637E-01  0.5010690E+02  0.1060349E+02 -0.1301597E+02  0.1067792E+05              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.2281747E-01  0.5113215E+02  0.9289281E+01 -0.1326828E+02  0.1067792E+05              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3500000E+01  0.2136646E-01  0.5202376E+02  0.7950162E+01 -0.1351411E+02  0.1067792E+05              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.1996416E-01  0.5277925E+02  0.6587122E+01 -0.1374669E+02  0.1067792E+05              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3700000E+01  0.1861130E-01  0.5339629E+02  0.5215450E+01 -0.1368676E+02  0.1067792E+05              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.1730844E-01  0.5387546E+02  0.3850404E+01 -0.1361416E+02  0.1067792E+05              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3900000E+01  0.1605604E-01  0.5421747E+02  0.2493152E+01 -0.1353088E+02  0.1067792E+05              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.1485441E-01  0.5442317E+02  0.1144664E+01 -0.1343887E+02  0.1067792E+05              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4100000E+01  0.1370375E-01  0.5449345E+02 -0.1942817E+00 -0.1334004E+02  0.1067792E+05              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.1260413E-01  0.5442932E+02 -0.1523096E+01 -0.1323625E+02  0.1067792E+05              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4300000E+01  0.1155547E-01  0.5423180E+02 -0.2841374E+01 -0.1312931E+02  0.1067792E+05              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.1055761E-01  0.5390197E+02 -0.4148889E+01 -0.1302098E+02  0.1067792E+05              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+01  0.9610228E-02  0.5344093E+02 -0.5436229E+01 -0.1272582E+02  0.1067792E+05              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01  0.8712892E-02  0.5285162E+02 -0.6681194E+01 -0.1217349E+02  0.1067792E+05              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4700000E+01  0.7865053E-02  0.5213959E+02 -0.7871268E+01 -0.1162798E+02  0.1067792E+05              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01  0.7066043E-02  0.5131030E+02 -0.9007274E+01 -0.1109216E+02  0.1067792E+05              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4900000E+01  0.6315086E-02  0.5036913E+02 -0.1009032E+02 -0.1056873E+02  0.1067792E+05              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01  0.5611301E-02  0.4932133E+02 -0.1112177E+02 -0.1006020E+02  0.1067792E+05              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5100000E+01  0.4953705E-02  0.4817201E+02 -0.1210132E+02 -0.9530928E+01  0.1067792E+05              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01  0.4341223E-02  0.4692647E+02 -0.1300504E+02 -0.8543527E+01  0.1067792E+05              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5300000E+01  0.3772688E-02  0.4559462E+02 -0.1381175E+02 -0.7590648E+01  0.1067792E+05              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.3246853E-02  0.4418601E+02 -0.1452506E+02 -0.6675530E+01  0.1067792E+05              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5500000E+01  0.2762399E-02  0.4270981E+02 -0.1514889E+02 -0.5801037E+01  0.1067792E+05              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01  0.2317943E-02  0.4117481E+02 -0.1568743E+02 -0.4969669E+01  0.1067792E+05              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5700000E+01  0.1912047E-02  0.3958934E+02 -0.1614509E+02 -0.4183560E+01  0.1067792E+05              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01  0.1543228E-02  0.3796129E+02 -0.1652649E+02 -0.3444485E+01  0.1067792E+05              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5900000E+01  0.1209960E-02  0.3629808E+02 -0.1683641E+02 -0.2753869E+01  0.1067792E+05              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01  0.9106853E-03  0.3460665E+02 -0.1707974E+02 -0.2112790E+01  0.1067792E+05              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6100000E+01  0.6438202E-03  0.3289345E+02 -0.1726148E+02 -0.1521991E+01  0.1067792E+05              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01  0.4077603E-03  0.3116442E+02 -0.1738667E+02 -0.9818867E+00  0.1067792E+05              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6300000E+01  0.2008862E-03  0.2942498E+02 -0.1746040E+02 -0.4925729E+00  0.1067792E+05              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01  0.2156891E-04  0.2768006E+02 -0.1748772E+02 -0.5383601E-01  0.1067792E+05              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6500000E+01 -0.1318256E-03  0.2593409E+02 -0.1747367E+02  0.3348371E+00  0.1067792E+05              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01 -0.2609326E-03  0.2419098E+02 -0.1742321E+02  0.6742498E+00  0.1067792E+05              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6700000E+01 -0.3673844E-03  0.2245416E+02 -0.1734122E+02  0.9654862E+00  0.1067792E+05              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01 -0.4528076E-03  0.2072657E+02 -0.1723246E+02  0.1209902E+01  0.1067792E+05              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6900000E+01 -0.5188202E-03  0.1901070E+02 -0.1710150E+02  0.1409116E+01  0.1067792E+05              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01 -0.5670290E-03  0.1730856E+02 -0.1695280E+02  0.1565000E+01  0.1067792E+05              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7100000E+01 -0.5990281E-03  0.1562174E+02 -0.1679057E+02  0.1679675E+01  0.1067792E+05              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01 -0.6163973E-03  0.1395143E+02 -0.1661881E+02  0.1755500E+01  0.1067792E+05              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7300000E+01 -0.6207008E-03  0.1229841E+02 -0.1644128E+02  0.1795067E+01  0.1067792E+05              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01 -0.6134867E-03  0.1066312E+02 -0.1626146E+02  0.1801197E+01  0.1067792E+05              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7500000E+01 -0.5962865E-03  0.9045631E+01 -0.1608256E+02  0.1776934E+01  0.1067792E+05              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01 -0.5706149E-03  0.7445747E+01 -0.1590743E+02  0.1725539E+01  0.1067792E+05              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7700000E+01 -0.5379703E-03  0.5862978E+01 -0.1573863E+02  0.1650493E+01  0.1067792E+05              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01 -0.4998349E-03  0.4296604E+01 -0.1557833E+02  0.1555486E+01  0.1067792E+05              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7900000E+01 -0.4576757E-03  0.2745705E+01 -0.1542834E+02  0.1444425E+01  0.1067792E+05              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01 -0.4129451E-03  0.1209199E+01 -0.1431298E+02  0.2086275E+02  0.1067792E+05              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8100000E+01 -0.3670821E-03 -0.1187025E+00 -0.1226324E+02  0.2013203E+02  0.1067792E+05              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01 -0.3213303E-03 -0.1245281E+01 -0.1029027E+02  0.1932738E+02  0.1067792E+05              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8300000E+01 -0.2767447E-03 -0.2178563E+01 -0.8401175E+01  0.1845452E+02  0.1067792E+05              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01 -0.2341993E-03 -0.2927259E+01 -0.6602537E+01  0.1751824E+02  0.1067792E+05              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8500000E+01 -0.1943954E-03 -0.3500718E+01 -0.4900499E+01  0.1652253E+02  0.1067792E+05              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01 -0.1578699E-03 -0.3908885E+01 -0.3300850E+01  0.1547044E+02  0.1067792E+05              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8700000E+01 -0.1250051E-03 -0.4162276E+01 -0.1809133E+01  0.1436391E+02  0.1067792E+05              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01 -0.9603839E-04 -0.4271949E+01 -0.4307704E+00  0.1320333E+02  0.1067792E+05              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8900000E+01 -0.7107237E-04 -0.4249508E+01  0.8287244E+00  0.1198657E+02  0.1067792E+05              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01 -0.5008607E-04 -0.4107123E+01  0.1963400E+01  0.1070694E+02  0.1067792E+05              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9100000E+01 -0.3294614E-04 -0.3857591E+01  0.2966169E+01  0.9348443E+01  0.1067792E+05              Line 10( 92) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01 -0.1941889E-04 -0.3514502E+01  0.3827217E+01  0.7872520E+01  0.1067792E+05              Line 10( 93) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9300000E+01 -0.9183018E-05 -0.3092623E+01  0.4529306E+01  0.6169257E+01  0.1067792E+05              Line 10( 94) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01 -0.1843420E-05 -0.2608993E+01  0.5022203E+01  0.3688690E+01  0.1067792E+05              Line 10( 95) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9500000E+01  0.3052825E-05 -0.2088427E+01  0.4995025E+01 -0.4232247E+01  0.1067792E+05              Line 10( 96) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01  0.5993233E-05 -0.1610145E+01  0.4515801E+01 -0.5352236E+01  0.1067792E+05              Line 10( 97) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9700000E+01  0.7425722E-05 -0.1185354E+01  0.3959301E+01 -0.5777770E+01  0.1067792E+05              Line 10( 98) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01  0.7748111E-05 -0.8183195E+00  0.3376176E+01 -0.5884721E+01  0.1067792E+05              Line 10( 99) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9900000E+01  0.7304135E-05 -0.5101166E+00  0.2792316E+01 -0.5792481E+01  0.1067792E+05              Line 10(100) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02  0.6382429E-05 -0.2598290E+00  0.2224762E+01 -0.5558606E+01  0.1067792E+05              Line 10(101) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1010000E+02  0.5217390E-05 -0.6512256E-01  0.1685991E+01 -0.5216799E+01  0.1067792E+05              Line 10(102) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02  0.3991362E-05  0.7741710E-01  0.1185693E+01 -0.4789163E+01  0.1067792E+05              Line 10(103) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1030000E+02  0.2837837E-05  0.1720637E+00  0.7316801E+00 -0.4291102E+01  0.1067792E+05              Line 10(104) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02  0.1845451E-05  0.2237960E+00  0.3304658E+00 -0.3733184E+01  0.1067792E+05              Line 10(105) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1050000E+02  0.1062654E-05  0.2381924E+00 -0.1222599E-01 -0.3120652E+01  0.1067792E+05              Line 10(106) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02  0.5029256E-06  0.2213777E+00 -0.2906396E+00 -0.2447619E+01  0.1067792E+05              Line 10(107) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1070000E+02  0.1505204E-06  0.1800827E+00 -0.4960979E+00 -0.1661548E+01  0.1067792E+05              Line 10(108) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02 -0.3323507E-07  0.1221688E+00 -0.5543649E+00  0.4962074E+00  0.1067792E+05              Line 10(109) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1090000E+02 -0.1025780E-06  0.6921476E-01 -0.4582022E+00  0.1427047E+01  0.1067792E+05              Line 10(110) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02 -0.1071005E-06  0.3052986E-01 -0.3138400E+00  0.1460198E+01  0.1067792E+05              Line 10(111) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1110000E+02 -0.8303142E-07  0.6446372E-02 -0.1782424E+00  0.1251753E+01  0.1067792E+05              Line 10(112) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02 -0.5292523E-07 -0.5119709E-02 -0.7563238E-01  0.8004481E+00  0.1067792E+05              Line 10(113) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1130000E+02 -0.2761370E-07 -0.8681213E-02 -0.1466139E-01  0.4189718E+00  0.1067792E+05              Line 10(114) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02 -0.1043223E-07 -0.8052837E-02  0.1422669E-01  0.1587899E+00  0.1067792E+05              Line 10(115) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1150000E+02 -0.7923430E-09 -0.5836411E-02  0.2277112E-01  0.1209873E-01  0.1067792E+05              Line 10(116) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02  0.3381677E-08 -0.3498889E-02  0.2078603E-01 -0.5180063E-01  0.1067792E+05              Line 10(117) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1170000E+02  0.4278946E-08 -0.1679308E-02  0.1490837E-01 -0.6575244E-01  0.1067792E+05              Line 10(118) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02  0.3603522E-08 -0.5172191E-03  0.8843338E-02 -0.5554823E-01  0.1067792E+05              Line 10(119) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1190000E+02  0.2443717E-08  0.8939675E-04  0.4176511E-02 -0.3778831E-01  0.1067792E+05              Line 10(120) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02  0.1367634E-08  0.3181278E-03  0.1226364E-02 -0.2121463E-01  0.1067792E+05              Line 10(121) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1210000E+02  0.5894801E-09  0.3347066E-03 -0.2929955E-03 -0.9172549E-02  0.1067792E+05              Line 10(122) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02  0.1247834E-09  0.2595536E-03 -0.8490094E-03 -0.1947730E-02  0.1067792E+05              Line 10(123) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1230000E+02 -0.9683818E-10  0.1649184E-03 -0.8705844E-03  0.1516230E-02  0.1067792E+05              Line 10(124) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02 -0.1640117E-09  0.8544247E-04 -0.6659759E-03  0.2575940E-02  0.1067792E+05              Line 10(125) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1250000E+02 -0.1511674E-09  0.3172432E-04 -0.4181021E-03  0.2381537E-02  0.1067792E+05              Line 10(126) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02 -0.1086128E-09  0.1820943E-05 -0.2132061E-03  0.1716384E-02  0.1067792E+05              Line 10(127) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1270000E+02 -0.6435289E-10 -0.1091863E-04 -0.7638320E-04  0.1020074E-02  0.1067792E+05              Line 10(128) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02 -0.3031842E-10 -0.1345726E-04 -0.1276760E-05  0.4820547E-03  0.1067792E+05              Line 10(129) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1290000E+02 -0.8886841E-11 -0.1117509E-04  0.2991243E-04  0.1417291E-03  0.1067792E+05              Line 10(130) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02  0.2079133E-11 -0.7475424E-05  0.3533593E-04 -0.3325922E-04  0.1067792E+05              Line 10(131) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1310000E+02  0.6044282E-11 -0.4108207E-05  0.2882390E-04 -0.9698143E-04  0.1067792E+05              Line 10(132) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02  0.6162047E-11 -0.1710727E-05  0.1901634E-04 -0.9916969E-04  0.1067792E+05              Line 10(133) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1330000E+02  0.4677696E-11 -0.3049115E-06  0.1028246E-04 -0.7550784E-04  0.1067792E+05              Line 10(134) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02  0.2907791E-11  0.3458310E-06  0.4153131E-05 -0.4707881E-04  0.1067792E+05              Line 10(135) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1350000E+02  0.1461761E-11  0.5257790E-06  0.6123100E-06 -0.2373761E-04  0.1067792E+05              Line 10(136) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02  0.5081293E-12  0.4683410E-06 -0.9883790E-06 -0.8276170E-05  0.1067792E+05              Line 10(137) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1370000E+02 -0.6895327E-14  0.3281325E-06 -0.1396555E-05  0.1126421E-06  0.1067792E+05              Line 10(138) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.2146199E-12  0.1890444E-06 -0.1215102E-05  0.3516435E-05  0.1067792E+05              Line 10(139) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1390000E+02 -0.2453022E-12  0.8511699E-07 -0.8377279E-06  0.4031039E-05  0.1067792E+05              Line 10(140) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02 -0.1962714E-12  0.2149842E-07 -0.4744343E-06  0.3234833E-05  0.1067792E+05              Line 10(141) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1410000E+02 -0.1271071E-12 -0.9772231E-08 -0.2076392E-06  0.2101068E-05  0.1067792E+05              Line 10(142) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02 -0.6709461E-13 -0.2003201E-07 -0.4696986E-07  0.1112320E-05  0.1067792E+05              Line 10(143) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1430000E+02 -0.2584233E-13 -0.1916823E-07  0.3012996E-07  0.4296766E-06  0.1067792E+05              Line 10(144) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.2541331E-14 -0.1400731E-07  0.5373266E-07  0.4237752E-07  0.1067792E+05              Line 10(145) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1450000E+02  0.7641655E-14 -0.8422364E-08  0.4946166E-07 -0.1277975E-06  0.1067792E+05              Line 10(146) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02  0.9936996E-14 -0.4115231E-08  0.3473849E-07 -0.1666660E-06  0.1067792E+05              Line 10(147) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1470000E+02  0.8378375E-14 -0.1474681E-08  0.1935866E-07 -0.1409305E-06  0.1067792E+05              Line 10(148) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02  0.5438696E-14 -0.2434090E-09  0.7724804E-08 -0.9174658E-07  0.1067792E+05              Line 10(149) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1490000E+02  0.2271062E-14  0.7040185E-10  0.1216418E-08 -0.3842114E-07  0.1067792E+05              Line 10(150) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02 -0.8306397E-15  0.0000000E+00  0.0000000E+00  0.1409278E-07  0.1067792E+05              Line 10(151) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.3650328E-01  0.2889625E-09  0.5000000E+01  0.0000000E+00  0.1067792E+05              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+00  0.3556695E-01  0.5247095E+00  0.5119138E+01  0.0000000E+00  0.1067792E+05              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.3463110E-01  0.1061271E+01  0.5237069E+01  0.0000000E+00  0.1067792E+05              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+00  0.3369625E-01  0.1609537E+01  0.5353621E+01  0.0000000E+00  0.1067792E+05              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.3276291E-01  0.2169359E+01  0.5468793E+01  0.0000000E+00  0.1067792E+05              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+00  0.3183160E-01  0.2740589E+01  0.5582586E+01  0.0000000E+00  0.1067792E+05              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.3090285E-01  0.3323078E+01  0.5695000E+01  0.0000000E+00  0.1067792E+05              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+00  0.2997722E-01  0.3916676E+01  0.5806034E+01  0.0000000E+00  0.1067792E+05              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.2905526E-01  0.4521236E+01  0.5915690E+01  0.0000000E+00  0.1067792E+05              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+00  0.2813753E-01  0.5136608E+01  0.6023966E+01  0.0000000E+00  0.1067792E+05              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.2722461E-01  0.5762643E+01  0.6130862E+01  0.0000000E+00  0.1067792E+05              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+01  0.2631708E-01  0.6399190E+01  0.6236379E+01  0.0000000E+00  0.1067792E+05              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.2541555E-01  0.7046099E+01  0.6340517E+01  0.0000000E+00  0.1067792E+05              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+01  0.2452062E-01  0.7703222E+01  0.6443276E+01  0.0000000E+00  0.1067792E+05              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.2363290E-01  0.8370408E+01  0.6544655E+01  0.0000000E+00  0.1067792E+05              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+01  0.2275303E-01  0.9047505E+01  0.6644655E+01  0.0000000E+00  0.1067792E+05              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.2188162E-01  0.9734364E+01  0.6743276E+01  0.0000000E+00  0.1067792E+05              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+01  0.2101933E-01  0.1043083E+02  0.6840517E+01  0.0000000E+00  0.1067792E+05              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.2016681E-01  0.1113676E+02  0.6936379E+01  0.0000000E+00  0.1067792E+05              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+01  0.1932472E-01  0.1185200E+02  0.7030862E+01  0.0000000E+00  0.1067792E+05              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.1849373E-01  0.1257640E+02  0.7123966E+01  0.0000000E+00  0.1067792E+05              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+01  0.1767452E-01  0.1330980E+02  0.7215690E+01  0.0000000E+00  0.1067792E+05              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.1686777E-01  0.1405206E+02  0.7306034E+01  0.0000000E+00  0.1067792E+05              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2300000E+01  0.1607418E-01  0.1480301E+02  0.7395000E+01  0.0000000E+00  0.1067792E+05              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.1529445E-01  0.1556252E+02  0.7482586E+01  0.0000000E+00  0.1067792E+05              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2500000E+01  0.1452930E-01  0.1633043E+02  0.7568793E+01  0.0000000E+00  0.1067792E+05              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.1377945E-01  0.1710658E+02  0.7653621E+01  0.0000000E+00  0.1067792E+05              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2700000E+01  0.1304561E-01  0.1789083E+02  0.7737069E+01  0.0000000E+00  0.1067792E+05              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.1232853E-01  0.1868301E+02  0.7819138E+01  0.0000000E+00  0.1067792E+05              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2900000E+01  0.1162894E-01  0.1948299E+02  0.7894914E+01  0.0000000E+00  0.1067792E+05              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.1094760E-01  0.2028961E+02  0.7520785E+01 -0.8284306E+01  0.1067792E+05              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3100000E+01  0.1028527E-01  0.2101402E+02  0.6690118E+01 -0.8429028E+01  0.1067792E+05              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.9642610E-02  0.2165374E+02  0.5846246E+01 -0.8448421E+01  0.1067792E+05              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3300000E+01  0.9020232E-02  0.2220857E+02  0.5005744E+01 -0.8361605E+01  0.1067792E+05              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.8418652E-02  0.2267937E+02  0.4174694E+01 -0.8259391E+01  0.1067792E+05              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3500000E+01  0.7838312E-02  0.2306714E+02  0.3354545E+01 -0.8143593E+01  0.1067792E+05              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.7279574E-02  0.2337306E+02  0.2546565E+01 -0.8016011E+01  0.1067792E+05              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3700000E+01  0.6742725E-02  0.2359837E+02  0.1751843E+01 -0.7878420E+01  0.1067792E+05              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.6227977E-02  0.2374446E+02  0.9712941E+00 -0.7732564E+01  0.1067792E+05              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3900000E+01  0.5735466E-02  0.2381277E+02  0.2056588E+00 -0.7580144E+01  0.1067792E+05              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.5265255E-02  0.2380484E+02 -0.5444893E+00 -0.7422816E+01  0.1067792E+05              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4100000E+01  0.4817338E-02  0.2372224E+02 -0.1273077E+01 -0.7148930E+01  0.1067792E+05              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.4391638E-02  0.2356770E+02 -0.1966044E+01 -0.6710422E+01  0.1067792E+05              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4300000E+01  0.3988008E-02  0.2334562E+02 -0.2615023E+01 -0.6269149E+01  0.1067792E+05              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.3606243E-02  0.2306040E+02 -0.3219865E+01 -0.5827688E+01  0.1067792E+05              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+01  0.3246073E-02  0.2271648E+02 -0.3780673E+01 -0.5388481E+01  0.1067792E+05              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01  0.2907178E-02  0.2231825E+02 -0.4297789E+01 -0.4953831E+01  0.1067792E+05              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4700000E+01  0.2589184E-02  0.2187006E+02 -0.4771775E+01 -0.4525893E+01  0.1067792E+05              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01  0.2291671E-02  0.2137620E+02 -0.5203403E+01 -0.4106675E+01  0.1067792E+05              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4900000E+01  0.2014178E-02  0.2084088E+02 -0.5593639E+01 -0.3698031E+01  0.1067792E+05              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01  0.1756203E-02  0.2026819E+02 -0.5943623E+01 -0.3301661E+01  0.1067792E+05              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5100000E+01  0.1517208E-02  0.1966210E+02 -0.6254662E+01 -0.2919109E+01  0.1067792E+05              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01  0.1296628E-02  0.1902645E+02 -0.6528205E+01 -0.2551764E+01  0.1067792E+05              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5300000E+01  0.1093866E-02  0.1836492E+02 -0.6765837E+01 -0.2200859E+01  0.1067792E+05              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.9083033E-03  0.1768104E+02 -0.6969253E+01 -0.1867472E+01  0.1067792E+05              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5500000E+01  0.7392989E-03  0.1697816E+02 -0.7140253E+01 -0.1552528E+01  0.1067792E+05              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01  0.5861947E-03  0.1625944E+02 -0.7280720E+01 -0.1256801E+01  0.1067792E+05              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5700000E+01  0.4483177E-03  0.1552784E+02 -0.7392606E+01 -0.9809191E+00  0.1067792E+05              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01  0.3249827E-03  0.1478614E+02 -0.7477920E+01 -0.7253614E+00  0.1067792E+05              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5900000E+01  0.2154951E-03  0.1403691E+02 -0.7538711E+01 -0.4904669E+00  0.1067792E+05              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01  0.1191533E-03  0.1328251E+02 -0.7577056E+01 -0.2764355E+00  0.1067792E+05              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6100000E+01  0.3525063E-04  0.1252510E+02 -0.7595045E+01 -0.8333248E-01  0.1067792E+05              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01 -0.3692209E-04  0.1176663E+02 -0.7594766E+01  0.8890840E-01  0.1067792E+05              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6300000E+01 -0.9807522E-04  0.1100882E+02 -0.7578296E+01  0.2404804E+00  0.1067792E+05              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01 -0.1489185E-03  0.1025321E+02 -0.7547687E+01  0.3717005E+00  0.1067792E+05              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6500000E+01 -0.1901595E-03  0.9501122E+01 -0.7504952E+01  0.4830050E+00  0.1067792E+05              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01 -0.2225025E-03  0.8753688E+01 -0.7452054E+01  0.5749465E+00  0.1067792E+05              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6700000E+01 -0.2466477E-03  0.8011840E+01 -0.7390898E+01  0.6481901E+00  0.1067792E+05              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01 -0.2632896E-03  0.7276324E+01 -0.7323313E+01  0.7035099E+00  0.1067792E+05              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6900000E+01 -0.2731172E-03  0.6547707E+01 -0.7251048E+01  0.7417864E+00  0.1067792E+05              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01 -0.2768128E-03  0.5826385E+01 -0.7175758E+01  0.7640034E+00  0.1067792E+05              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7100000E+01 -0.2750519E-03  0.5112594E+01 -0.7098996E+01  0.7712456E+00  0.1067792E+05              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01 -0.2685030E-03  0.4406420E+01 -0.7022199E+01  0.7646966E+00  0.1067792E+05              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7300000E+01 -0.2578275E-03  0.3707810E+01 -0.6946682E+01  0.7456370E+00  0.1067792E+05              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01 -0.2436795E-03  0.3016587E+01 -0.6873628E+01  0.7154430E+00  0.1067792E+05              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7500000E+01 -0.2267064E-03  0.2332462E+01 -0.6804077E+01  0.6755852E+00  0.1067792E+05              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01 -0.2075490E-03  0.1655049E+01 -0.6738916E+01  0.6276282E+00  0.1067792E+05              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7700000E+01 -0.1868416E-03  0.9838816E+00 -0.6678873E+01  0.5732301E+00  0.1067792E+05              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01 -0.1652128E-03  0.3184279E+00 -0.6624504E+01  0.5141423E+00  0.1067792E+05              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7900000E+01 -0.1432858E-03 -0.3418904E+00 -0.6576187E+01  0.4522100E+00  0.1067792E+05              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01 -0.1216790E-03 -0.9976802E+00 -0.5859066E+01  0.1389021E+02  0.1067792E+05              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8100000E+01 -0.1010065E-03 -0.1514549E+01 -0.4509432E+01  0.1310245E+02  0.1067792E+05              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01 -0.8175235E-04 -0.1900365E+01 -0.3241516E+01  0.1225588E+02  0.1067792E+05              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8300000E+01 -0.6427796E-04 -0.2163587E+01 -0.2061014E+01  0.1135416E+02  0.1067792E+05              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01 -0.4882979E-04 -0.2313226E+01 -0.9733334E+00  0.1039946E+02  0.1067792E+05              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8500000E+01 -0.3554799E-04 -0.2358828E+01  0.1622435E-01  0.9391699E+01  0.1067792E+05              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01 -0.2447526E-04 -0.2310469E+01  0.9021515E+00  0.8326845E+01  0.1067792E+05              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8700000E+01 -0.1556631E-04 -0.2178797E+01  0.1678121E+01  0.7192555E+01  0.1067792E+05              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01 -0.8697830E-05 -0.1975160E+01  0.2335518E+01  0.5955376E+01  0.1067792E+05              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8900000E+01 -0.3679112E-05 -0.1711932E+01  0.2858697E+01  0.4508211E+01  0.1067792E+05              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01 -0.2636379E-06 -0.1403589E+01  0.3189054E+01  0.2098922E+01  0.1067792E+05              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9100000E+01  0.1837358E-05 -0.1074231E+01  0.3117798E+01 -0.3524052E+01  0.1067792E+05              Line 10( 92) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01  0.2932323E-05 -0.7800936E+00  0.2733589E+01 -0.4160126E+01  0.1067792E+05              Line 10( 93) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9300000E+01  0.3296722E-05 -0.5275426E+00  0.2308032E+01 -0.4350999E+01  0.1067792E+05              Line 10( 94) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01  0.3167071E-05 -0.3184918E+00  0.1874767E+01 -0.4314301E+01  0.1067792E+05              Line 10( 95) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9500000E+01  0.2739148E-05 -0.1525780E+00  0.1452567E+01 -0.4129708E+01  0.1067792E+05              Line 10( 96) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01  0.2168334E-05 -0.2795840E-01  0.1054173E+01 -0.3838163E+01  0.1067792E+05              Line 10( 97) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9700000E+01  0.1571337E-05  0.5828006E-01  0.6890419E+00 -0.3464468E+01  0.1067792E+05              Line 10( 98) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01  0.1028919E-05  0.1098728E+00  0.3645835E+00 -0.3024701E+01  0.1067792E+05              Line 10( 99) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9900000E+01  0.5893992E-06  0.1312164E+00  0.8694400E-01 -0.2528088E+01  0.1067792E+05              Line 10(100) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02  0.2727648E-06  0.1272767E+00 -0.1381015E+00 -0.1972821E+01  0.1067792E+05              Line 10(101) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1010000E+02  0.7532653E-07  0.1036064E+00 -0.2916967E+00 -0.1099083E+01  0.1067792E+05              Line 10(102) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02 -0.2508313E-07  0.6894331E-01 -0.3282907E+00  0.3672016E+00  0.1067792E+05              Line 10(103) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1030000E+02 -0.6092655E-07  0.3795096E-01 -0.2651866E+00  0.8948806E+00  0.1067792E+05              Line 10(104) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02 -0.6122845E-07  0.1590671E-01 -0.1753284E+00  0.9022828E+00  0.1067792E+05              Line 10(105) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1050000E+02 -0.4663351E-07  0.2884994E-02 -0.9574091E-01  0.6894675E+00  0.1067792E+05              Line 10(106) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02 -0.2933674E-07 -0.3242106E-02 -0.3950953E-01  0.4351601E+00  0.1067792E+05              Line 10(107) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1070000E+02 -0.1507624E-07 -0.5017543E-02 -0.6533476E-02  0.2243610E+00  0.1067792E+05              Line 10(108) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02 -0.5514731E-08 -0.4549277E-02  0.8801382E-02  0.8233622E-01  0.1067792E+05              Line 10(109) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1090000E+02 -0.2136748E-09 -0.3257564E-02  0.1307822E-01  0.3200572E-02  0.1067792E+05              Line 10(110) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02  0.2036634E-08 -0.1933784E-02  0.1170801E-01 -0.3060487E-01  0.1067792E+05              Line 10(111) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1110000E+02  0.2475931E-08 -0.9160163E-03  0.8311450E-02 -0.3732628E-01  0.1067792E+05              Line 10(112) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02  0.2057367E-08 -0.2714944E-03  0.4889341E-02 -0.3111589E-01  0.1067792E+05              Line 10(113) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1130000E+02  0.1384546E-08  0.6187364E-04  0.2283187E-02 -0.2100717E-01  0.1067792E+05              Line 10(114) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02  0.7696704E-09  0.1851688E-03  0.6470678E-03 -0.1171522E-01  0.1067792E+05              Line 10(115) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1150000E+02  0.3282074E-09  0.1913083E-03 -0.1892721E-03 -0.5011582E-02  0.1067792E+05              Line 10(116) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02  0.6590703E-10  0.1473285E-03 -0.4903295E-03 -0.1009566E-02  0.1067792E+05              Line 10(117) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1170000E+02 -0.5841852E-10  0.9325018E-04 -0.4959233E-03  0.8976885E-03  0.1067792E+05              Line 10(118) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02 -0.9541416E-10  0.4814703E-04 -0.3774985E-03  0.1470807E-02  0.1067792E+05              Line 10(119) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1190000E+02 -0.8731953E-10  0.1775105E-04 -0.2364451E-03  0.1350262E-02  0.1067792E+05              Line 10(120) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02 -0.6260084E-10  0.8573581E-06 -0.1203790E-03  0.9710598E-03  0.1067792E+05              Line 10(121) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1210000E+02 -0.3707921E-10 -0.6325753E-05 -0.4297763E-04  0.5769675E-03  0.1067792E+05              Line 10(122) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02 -0.1748173E-10 -0.7739071E-05 -0.4857473E-06  0.2728702E-03  0.1067792E+05              Line 10(123) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1230000E+02 -0.5131978E-11 -0.6423541E-05  0.1717542E-04  0.8035319E-04  0.1067792E+05              Line 10(124) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02  0.1202049E-11 -0.4304360E-05  0.2024912E-04 -0.1887917E-04  0.1067792E+05              Line 10(125) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1250000E+02  0.3504990E-11 -0.2373890E-05  0.1654423E-04 -0.5521868E-04  0.1067792E+05              Line 10(126) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02  0.3584756E-11 -0.9955618E-06  0.1095084E-04 -0.5664910E-04  0.1067792E+05              Line 10(127) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1270000E+02  0.2732166E-11 -0.1837063E-06  0.5952972E-05 -0.4330826E-04  0.1067792E+05              Line 10(128) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02  0.1707533E-11  0.1950701E-06  0.2430094E-05 -0.2714931E-04  0.1067792E+05              Line 10(129) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1290000E+02  0.8655852E-12  0.3023498E-06  0.3824017E-06 -0.1380453E-04  0.1067792E+05              Line 10(130) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02  0.3067917E-12  0.2715785E-06 -0.5532071E-06 -0.4907648E-05  0.1067792E+05              Line 10(131) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1310000E+02  0.2334710E-14  0.1917256E-06 -0.8004626E-06 -0.3746077E-07  0.1067792E+05              Line 10(132) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02 -0.1225690E-12  0.1114945E-06 -0.7037066E-06  0.1972580E-05  0.1067792E+05              Line 10(133) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1330000E+02 -0.1430567E-12  0.5098718E-07 -0.4896158E-06  0.2309236E-05  0.1067792E+05              Line 10(134) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02 -0.1157943E-12  0.1357123E-07 -0.2804152E-06  0.1874777E-05  0.1067792E+05              Line 10(135) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1350000E+02 -0.7582234E-13 -0.5097200E-08 -0.1251122E-06  0.1231283E-05  0.1067792E+05              Line 10(136) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02 -0.4062394E-13 -0.1145271E-07 -0.3046485E-07  0.6616634E-06  0.1067792E+05              Line 10(137) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1370000E+02 -0.1615113E-13 -0.1119136E-07  0.1581056E-07  0.2638448E-06  0.1067792E+05              Line 10(138) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.2159165E-14 -0.8291365E-08  0.3077164E-07  0.3537678E-07  0.1067792E+05              Line 10(139) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1390000E+02  0.4067835E-14 -0.5037441E-08  0.2919815E-07 -0.6684653E-07  0.1067792E+05              Line 10(140) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02  0.5577211E-14 -0.2451889E-08  0.2125981E-07 -0.9192038E-07  0.1067792E+05              Line 10(141) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1410000E+02  0.4790362E-14 -0.7854949E-09  0.1270458E-07 -0.7918421E-07  0.1067792E+05              Line 10(142) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02  0.3267889E-14  0.8907206E-10  0.6036550E-08 -0.5417629E-07  0.1067792E+05              Line 10(143) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1430000E+02  0.1828833E-14  0.4218744E-09  0.1807350E-08 -0.3040772E-07  0.1067792E+05              Line 10(144) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02  0.7848666E-15  0.4505917E-09 -0.3674318E-09 -0.1308791E-07  0.1067792E+05              Line 10(145) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1450000E+02  0.1628852E-15  0.3484214E-09 -0.1158030E-08 -0.2724059E-08  0.1067792E+05              Line 10(146) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02 -0.1327954E-15  0.2190040E-09 -0.1182869E-08  0.2227282E-08  0.1067792E+05              Line 10(147) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1470000E+02 -0.2233762E-15  0.1118553E-09 -0.8836371E-09  0.3757355E-08  0.1067792E+05              Line 10(148) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02 -0.2092031E-15  0.4227812E-10 -0.5193147E-09  0.3529093E-08  0.1067792E+05              Line 10(149) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1490000E+02 -0.1554360E-15  0.7991038E-11 -0.2113791E-09  0.2629619E-08  0.1067792E+05              Line 10(150) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02 -0.9418521E-16  0.0000000E+00  0.0000000E+00  0.1597963E-08  0.1067792E+05              Line 10(151) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.1500000E+02  0.9184653E-01  0.5449345E+02 -0.1748772E+02 -0.2308657E-01                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
  0.5000000E+01  0.3650328E-01  0.2381277E+02  0.7894914E+01 -0.9363357E-02                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
