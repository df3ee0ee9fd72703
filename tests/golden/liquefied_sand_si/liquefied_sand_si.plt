    3    2    0                                                                                         Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3e : Number of axial thrusts for elastic section
  150            0.0000000E+00  0.0000000E+00                                                           Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section
  0.3352200E+08  0.3352200E+07  0.1000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.6704400E+08  0.3352200E+07  0.2000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.1005660E+09  0.3352200E+07  0.3000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.1340880E+09  0.3352200E+07  0.4000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.1676100E+09  0.3352200E+07  0.5000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.2011320E+09  0.3352200E+07  0.6000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.2346540E+09  0.3352200E+07  0.7000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.2681760E+09  0.3352200E+07  0.8000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.3016980E+09  0.3352200E+07  0.9000000E+02                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.3352200E+09  0.3352200E+07  0.1000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.3687420E+09  0.3352200E+07  0.1100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.4022640E+09  0.3352200E+07  0.1200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.4357860E+09  0.3352200E+07  0.1300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.4693080E+09  0.3352200E+07  0.1400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.5028300E+09  0.3352200E+07  0.1500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.5363520E+09  0.3352200E+07  0.1600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.5698740E+09  0.3352200E+07  0.1700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.6033960E+09  0.3352200E+07  0.1800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.6369180E+09  0.3352200E+07  0.1900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.6704400E+09  0.3352200E+07  0.2000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.7039620E+09  0.3352200E+07  0.2100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.7374840E+09  0.3352200E+07  0.2200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.7710060E+09  0.3352200E+07  0.2300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.8045280E+09  0.3352200E+07  0.2400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.8380500E+09  0.3352200E+07  0.2500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.8715720E+09  0.3352200E+07  0.2600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.9050940E+09  0.3352200E+07  0.2700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.9386160E+09  0.3352200E+07  0.2800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.9721380E+09  0.3352200E+07  0.2900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.1005660E+10  0.3352200E+07  0.3000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.1039182E+10  0.3352200E+07  0.3100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.1072704E+10  0.3352200E+07  0.3200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.1106226E+10  0.3352200E+07  0.3300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.1139748E+10  0.3352200E+07  0.3400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.1173270E+10  0.3352200E+07  0.3500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.1206792E+10  0.3352200E+07  0.3600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.1240314E+10  0.3352200E+07  0.3700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.1273836E+10  0.3352200E+07  0.3800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.1307358E+10  0.3352200E+07  0.3900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.1340880E+10  0.3352200E+07  0.4000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.1374402E+10  0.3352200E+07  0.4100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.1407924E+10  0.3352200E+07  0.4200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.1441446E+10  0.3352200E+07  0.4300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.1474968E+10  0.3352200E+07  0.4400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.1508490E+10  0.3352200E+07  0.4500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.1542012E+10  0.3352200E+07  0.4600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.1575534E+10  0.3352200E+07  0.4700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.1609056E+10  0.3352200E+07  0.4800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.1642578E+10  0.3352200E+07  0.4900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.1676100E+10  0.3352200E+07  0.5000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.1709622E+10  0.3352200E+07  0.5100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.1743144E+10  0.3352200E+07  0.5200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.1776666E+10  0.3352200E+07  0.5300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.1810188E+10  0.3352200E+07  0.5400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.1843710E+10  0.3352200E+07  0.5500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.1877232E+10  0.3352200E+07  0.5600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.1910754E+10  0.3352200E+07  0.5700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.1944276E+10  0.3352200E+07  0.5800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.1977798E+10  0.3352200E+07  0.5900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.2011320E+10  0.3352200E+07  0.6000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.2044842E+10  0.3352200E+07  0.6100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.2078364E+10  0.3352200E+07  0.6200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.2111886E+10  0.3352200E+07  0.6300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.2145408E+10  0.3352200E+07  0.6400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.2178930E+10  0.3352200E+07  0.6500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.2212452E+10  0.3352200E+07  0.6600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.2245974E+10  0.3352200E+07  0.6700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.2279496E+10  0.3352200E+07  0.6800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.2313018E+10  0.3352200E+07  0.6900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.2346540E+10  0.3352200E+07  0.7000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.2380062E+10  0.3352200E+07  0.7100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.2413584E+10  0.3352200E+07  0.7200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.2447106E+10  0.3352200E+07  0.7300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.2480628E+10  0.3352200E+07  0.7400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.2514150E+10  0.3352200E+07  0.7500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.2547672E+10  0.3352200E+07  0.7600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.2581194E+10  0.3352200E+07  0.7700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.2614716E+10  0.3352200E+07  0.7800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.2648238E+10  0.3352200E+07  0.7900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.2681760E+10  0.3352200E+07  0.8000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.2715282E+10  0.3352200E+07  0.8100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.2748804E+10  0.3352200E+07  0.8200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.2782326E+10  0.3352200E+07  0.8300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.2815848E+10  0.3352200E+07  0.8400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.2849370E+10  0.3352200E+07  0.8500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.2882892E+10  0.3352200E+07  0.8600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.2916414E+10  0.3352200E+07  0.8700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.2949936E+10  0.3352200E+07  0.8800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.2983458E+10  0.3352200E+07  0.8900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.3016980E+10  0.3352200E+07  0.9000000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.3050502E+10  0.3352200E+07  0.9100000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.3084024E+10  0.3352200E+07  0.9200000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.3117546E+10  0.3352200E+07  0.9300000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.3151068E+10  0.3352200E+07  0.9400000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.3184590E+10  0.3352200E+07  0.9500000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.3218112E+10  0.3352200E+07  0.9600000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.3251634E+10  0.3352200E+07  0.9700000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.3285156E+10  0.3352200E+07  0.9800000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.3318678E+10  0.3352200E+07  0.9900000E+03                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.3352200E+10  0.3352200E+07  0.1000000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.3385722E+10  0.3352200E+07  0.1010000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.3419244E+10  0.3352200E+07  0.1020000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.3452766E+10  0.3352200E+07  0.1030000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.3486288E+10  0.3352200E+07  0.1040000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.3519810E+10  0.3352200E+07  0.1050000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.3553332E+10  0.3352200E+07  0.1060000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.3586854E+10  0.3352200E+07  0.1070000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.3620376E+10  0.3352200E+07  0.1080000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.3653898E+10  0.3352200E+07  0.1090000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.3687420E+10  0.3352200E+07  0.1100000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.3720942E+10  0.3352200E+07  0.1110000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.3754464E+10  0.3352200E+07  0.1120000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.3787986E+10  0.3352200E+07  0.1130000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.3821508E+10  0.3352200E+07  0.1140000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.3855030E+10  0.3352200E+07  0.1150000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.3888552E+10  0.3352200E+07  0.1160000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.3922074E+10  0.3352200E+07  0.1170000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.3955596E+10  0.3352200E+07  0.1180000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.3989118E+10  0.3352200E+07  0.1190000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.4022640E+10  0.3352200E+07  0.1200000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.4056162E+10  0.3352200E+07  0.1210000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.4089684E+10  0.3352200E+07  0.1220000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.4123206E+10  0.3352200E+07  0.1230000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.4156728E+10  0.3352200E+07  0.1240000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.4190250E+10  0.3352200E+07  0.1250000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.4223772E+10  0.3352200E+07  0.1260000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.4257294E+10  0.3352200E+07  0.1270000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.4290816E+10  0.3352200E+07  0.1280000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.4324338E+10  0.3352200E+07  0.1290000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.4357860E+10  0.3352200E+07  0.1300000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.4391382E+10  0.3352200E+07  0.1310000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.4424904E+10  0.3352200E+07  0.1320000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.4458426E+10  0.3352200E+07  0.1330000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.4491948E+10  0.3352200E+07  0.1340000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.4525470E+10  0.3352200E+07  0.1350000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.4558992E+10  0.3352200E+07  0.1360000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.4592514E+10  0.3352200E+07  0.1370000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.4626036E+10  0.3352200E+07  0.1380000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.4659558E+10  0.3352200E+07  0.1390000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.4693080E+10  0.3352200E+07  0.1400000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.4726602E+10  0.3352200E+07  0.1410000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.4760124E+10  0.3352200E+07  0.1420000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.4793646E+10  0.3352200E+07  0.1430000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.4827168E+10  0.3352200E+07  0.1440000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.4860690E+10  0.3352200E+07  0.1450000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.4894212E+10  0.3352200E+07  0.1460000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.4927734E+10  0.3352200E+07  0.1470000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.4961256E+10  0.3352200E+07  0.1480000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.4994778E+10  0.3352200E+07  0.1490000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.5028300E+10  0.3352200E+07  0.1500000E+04                                                           Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=150
    6                                                                                                   Line 6 : number of output p-y curves
  0.2000000E+01   17                                                                                    Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m), p(kN/m), hybrid model for liquefied sand
  0.1697318E-01  0.5883446E+00                                                                          Line 8(2): y(m), p(kN/m), hybrid model for liquefied sand
  0.3394637E-01  0.2602161E+01                                                                          Line 8(3): y(m), p(kN/m), hybrid model for liquefied sand
  0.5091955E-01  0.6209344E+01                                                                          Line 8(4): y(m), p(kN/m), hybrid model for liquefied sand
  0.6789274E-01  0.1150897E+02                                                                          Line 8(5): y(m), p(kN/m), hybrid model for liquefied sand
  0.8486592E-01  0.1857403E+02                                                                          Line 8(6): y(m), p(kN/m), hybrid model for liquefied sand
  0.1018391E+00  0.2746300E+02                                                                          Line 8(7): y(m), p(kN/m), hybrid model for liquefied sand
  0.1188123E+00  0.3822499E+02                                                                          Line 8(8): y(m), p(kN/m), hybrid model for liquefied sand
  0.1357855E+00  0.5090245E+02                                                                          Line 8(9): y(m), p(kN/m), hybrid model for liquefied sand
  0.1531995E+00  0.5299156E+02                                                                          Line 8(10): y(m), p(kN/m), hybrid model for liquefied sand
  0.1706134E+00  0.5492778E+02                                                                          Line 8(11): y(m), p(kN/m), hybrid model for liquefied sand
  0.1880274E+00  0.5673634E+02                                                                          Line 8(12): y(m), p(kN/m), hybrid model for liquefied sand
  0.2054414E+00  0.5843642E+02                                                                          Line 8(13): y(m), p(kN/m), hybrid model for liquefied sand
  0.2228554E+00  0.6004294E+02                                                                          Line 8(14): y(m), p(kN/m), hybrid model for liquefied sand
  0.2402694E+00  0.6156781E+02                                                                          Line 8(15): y(m), p(kN/m), hybrid model for liquefied sand
  0.2576834E+00  0.6302068E+02                                                                          Line 8(16): y(m), p(kN/m), hybrid model for liquefied sand
  0.3865250E+00  0.6302068E+02                                                                          Line 8(17): y(m), p(kN/m), hybrid model for liquefied sand
  0.5000000E+01   17                                                                                    Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m), p(kN/m), hybrid model for liquefied sand
  0.7278938E-02  0.3558208E+01                                                                          Line 8(2): y(m), p(kN/m), hybrid model for liquefied sand
  0.1455788E-01  0.9879030E+01                                                                          Line 8(3): y(m), p(kN/m), hybrid model for liquefied sand
  0.2183681E-01  0.1795292E+02                                                                          Line 8(4): y(m), p(kN/m), hybrid model for liquefied sand
  0.2911575E-01  0.2742820E+02                                                                          Line 8(5): y(m), p(kN/m), hybrid model for liquefied sand
  0.3639469E-01  0.3810368E+02                                                                          Line 8(6): y(m), p(kN/m), hybrid model for liquefied sand
  0.4367363E-01  0.4984461E+02                                                                          Line 8(7): y(m), p(kN/m), hybrid model for liquefied sand
  0.5095256E-01  0.6255261E+02                                                                          Line 8(8): y(m), p(kN/m), hybrid model for liquefied sand
  0.5823150E-01  0.7615181E+02                                                                          Line 8(9): y(m), p(kN/m), hybrid model for liquefied sand
  0.6624990E-01  0.7949796E+02                                                                          Line 8(10): y(m), p(kN/m), hybrid model for liquefied sand
  0.7426829E-01  0.8258390E+02                                                                          Line 8(11): y(m), p(kN/m), hybrid model for liquefied sand
  0.8228669E-01  0.8545499E+02                                                                          Line 8(12): y(m), p(kN/m), hybrid model for liquefied sand
  0.9030508E-01  0.8814512E+02                                                                          Line 8(13): y(m), p(kN/m), hybrid model for liquefied sand
  0.9832348E-01  0.9068037E+02                                                                          Line 8(14): y(m), p(kN/m), hybrid model for liquefied sand
  0.1063419E+00  0.9308128E+02                                                                          Line 8(15): y(m), p(kN/m), hybrid model for liquefied sand
  0.1143603E+00  0.9536433E+02                                                                          Line 8(16): y(m), p(kN/m), hybrid model for liquefied sand
  0.1715404E+00  0.9536433E+02                                                                          Line 8(17): y(m), p(kN/m), hybrid model for liquefied sand
  0.8500000E+01   17                                                                                    Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. 3
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m), p(kN/m), hybrid model for liquefied sand
  0.1681786E-02  0.6639078E+01                                                                          Line 8(2): y(m), p(kN/m), hybrid model for liquefied sand
  0.3363572E-02  0.1509668E+02                                                                          Line 8(3): y(m), p(kN/m), hybrid model for liquefied sand
  0.5045358E-02  0.2441073E+02                                                                          Line 8(4): y(m), p(kN/m), hybrid model for liquefied sand
  0.6727144E-02  0.3432853E+02                                                                          Line 8(5): y(m), p(kN/m), hybrid model for liquefied sand
  0.8408931E-02  0.4472092E+02                                                                          Line 8(6): y(m), p(kN/m), hybrid model for liquefied sand
  0.1009072E-01  0.5550786E+02                                                                          Line 8(7): y(m), p(kN/m), hybrid model for liquefied sand
  0.1177250E-01  0.6663437E+02                                                                          Line 8(8): y(m), p(kN/m), hybrid model for liquefied sand
  0.1345429E-01  0.7806008E+02                                                                          Line 8(9): y(m), p(kN/m), hybrid model for liquefied sand
  0.1503681E-01  0.8100788E+02                                                                          Line 8(10): y(m), p(kN/m), hybrid model for liquefied sand
  0.1661933E-01  0.8375548E+02                                                                          Line 8(11): y(m), p(kN/m), hybrid model for liquefied sand
  0.1820185E-01  0.8633374E+02                                                                          Line 8(12): y(m), p(kN/m), hybrid model for liquefied sand
  0.1978437E-01  0.8876657E+02                                                                          Line 8(13): y(m), p(kN/m), hybrid model for liquefied sand
  0.2136689E-01  0.9107290E+02                                                                          Line 8(14): y(m), p(kN/m), hybrid model for liquefied sand
  0.2294941E-01  0.9326798E+02                                                                          Line 8(15): y(m), p(kN/m), hybrid model for liquefied sand
  0.2453193E-01  0.9536433E+02                                                                          Line 8(16): y(m), p(kN/m), hybrid model for liquefied sand
  0.3679789E-01  0.9536433E+02                                                                          Line 8(17): y(m), p(kN/m), hybrid model for liquefied sand
  0.1000000E+02   17                                                                                    Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 4
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m),  p(kN/m),  for liquefied sand
  0.9973596E-03  0.3939775E+01                                                                          Line 8(2): y(m),  p(kN/m),  for liquefied sand
  0.1994719E-02  0.8906261E+01                                                                          Line 8(3): y(m),  p(kN/m),  for liquefied sand
  0.2992079E-02  0.1435170E+02                                                                          Line 8(4): y(m),  p(kN/m),  for liquefied sand
  0.3989438E-02  0.2013351E+02                                                                          Line 8(5): y(m),  p(kN/m),  for liquefied sand
  0.4986798E-02  0.2617906E+02                                                                          Line 8(6): y(m),  p(kN/m),  for liquefied sand
  0.5984157E-02  0.3244347E+02                                                                          Line 8(7): y(m),  p(kN/m),  for liquefied sand
  0.6981517E-02  0.3889591E+02                                                                          Line 8(8): y(m),  p(kN/m),  for liquefied sand
  0.7978877E-02  0.4551384E+02                                                                          Line 8(9): y(m),  p(kN/m),  for liquefied sand
  0.8976236E-02  0.5227993E+02                                                                          Line 8(10): y(m),  p(kN/m),  for liquefied sand
  0.9973596E-02  0.5918044E+02                                                                          Line 8(11): y(m),  p(kN/m),  for liquefied sand
  0.1097096E-01  0.6620415E+02                                                                          Line 8(12): y(m),  p(kN/m),  for liquefied sand
  0.1196831E-01  0.7334175E+02                                                                          Line 8(13): y(m),  p(kN/m),  for liquefied sand
  0.1296567E-01  0.8058535E+02                                                                          Line 8(14): y(m),  p(kN/m),  for liquefied sand
  0.1396303E-01  0.8792817E+02                                                                          Line 8(15): y(m),  p(kN/m),  for liquefied sand
  0.1496039E-01  0.9536433E+02                                                                          Line 8(16): y(m),  p(kN/m),  for liquefied sand
  0.1570841E-01  0.9536433E+02                                                                          Line 8(17): y(m),  p(kN/m),  for liquefied sand
  0.1300000E+02   17                                                                                    Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 5
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m),  p(kN/m),  for liquefied sand
  0.3450926E-03  0.5427079E+01                                                                          Line 8(2): y(m),  p(kN/m),  for liquefied sand
  0.6901852E-03  0.1130284E+02                                                                          Line 8(3): y(m),  p(kN/m),  for liquefied sand
  0.1035278E-02  0.1736079E+02                                                                          Line 8(4): y(m),  p(kN/m),  for liquefied sand
  0.1380370E-02  0.2354016E+02                                                                          Line 8(5): y(m),  p(kN/m),  for liquefied sand
  0.1725463E-02  0.2981142E+02                                                                          Line 8(6): y(m),  p(kN/m),  for liquefied sand
  0.2070556E-02  0.3615689E+02                                                                          Line 8(7): y(m),  p(kN/m),  for liquefied sand
  0.2415648E-02  0.4256475E+02                                                                          Line 8(8): y(m),  p(kN/m),  for liquefied sand
  0.2760741E-02  0.4902651E+02                                                                          Line 8(9): y(m),  p(kN/m),  for liquefied sand
  0.3105833E-02  0.5553577E+02                                                                          Line 8(10): y(m),  p(kN/m),  for liquefied sand
  0.3450926E-02  0.6208751E+02                                                                          Line 8(11): y(m),  p(kN/m),  for liquefied sand
  0.3796019E-02  0.6867772E+02                                                                          Line 8(12): y(m),  p(kN/m),  for liquefied sand
  0.4141111E-02  0.7530307E+02                                                                          Line 8(13): y(m),  p(kN/m),  for liquefied sand
  0.4486204E-02  0.8196081E+02                                                                          Line 8(14): y(m),  p(kN/m),  for liquefied sand
  0.4831297E-02  0.8864857E+02                                                                          Line 8(15): y(m),  p(kN/m),  for liquefied sand
  0.5176389E-02  0.9536433E+02                                                                          Line 8(16): y(m),  p(kN/m),  for liquefied sand
  0.5435209E-02  0.9536433E+02                                                                          Line 8(17): y(m),  p(kN/m),  for liquefied sand
  0.1800000E+02   17                                                                                    Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. 6
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m),  p(kN/m),  for stiff clay w/o water
  0.6747654E-05  0.7719273E+02                                                                          Line 8(2): y(m),  p(kN/m),  for stiff clay w/o water
  0.1079625E-03  0.1543855E+03                                                                          Line 8(3): y(m),  p(kN/m),  for stiff clay w/o water
  0.5465600E-03  0.2315782E+03                                                                          Line 8(4): y(m),  p(kN/m),  for stiff clay w/o water
  0.1727400E-02  0.3087709E+03                                                                          Line 8(5): y(m),  p(kN/m),  for stiff clay w/o water
  0.4217284E-02  0.3859636E+03                                                                          Line 8(6): y(m),  p(kN/m),  for stiff clay w/o water
  0.8744960E-02  0.4631564E+03                                                                          Line 8(7): y(m),  p(kN/m),  for stiff clay w/o water
  0.1620112E-01  0.5403491E+03                                                                          Line 8(8): y(m),  p(kN/m),  for stiff clay w/o water
  0.2763839E-01  0.6175418E+03                                                                          Line 8(9): y(m),  p(kN/m),  for stiff clay w/o water
  0.4427136E-01  0.6947345E+03                                                                          Line 8(10): y(m),  p(kN/m),  for stiff clay w/o water
  0.6747654E-01  0.7719273E+03                                                                          Line 8(11): y(m),  p(kN/m),  for stiff clay w/o water
  0.9879241E-01  0.8491200E+03                                                                          Line 8(12): y(m),  p(kN/m),  for stiff clay w/o water
  0.1399194E+00  0.9263127E+03                                                                          Line 8(13): y(m),  p(kN/m),  for stiff clay w/o water
  0.1927198E+00  0.1003505E+04                                                                          Line 8(14): y(m),  p(kN/m),  for stiff clay w/o water
  0.2592179E+00  0.1080698E+04                                                                          Line 8(15): y(m),  p(kN/m),  for stiff clay w/o water
  0.3416000E+00  0.1157891E+04                                                                          Line 8(16): y(m),  p(kN/m),  for stiff clay w/o water
  0.4270000E+00  0.1157891E+04                                                                          Line 8(17): y(m),  p(kN/m),  for stiff clay w/o water
    1  121    2                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.8762225E-01  0.2000000E+03  0.4000000E+03  0.0000000E+00  0.3352200E+07              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.8568879E-01  0.2800000E+03  0.4000000E+03  0.0000000E+00  0.3352200E+07              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.8375868E-01  0.3600000E+03  0.4000000E+03  0.0000000E+00  0.3352200E+07              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.8183285E-01  0.4400000E+03  0.4000000E+03  0.0000000E+00  0.3352200E+07              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.7991228E-01  0.5200000E+03  0.4000000E+03  0.0000000E+00  0.3352200E+07              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.7799792E-01  0.6000000E+03  0.3991144E+03 -0.8856269E+01  0.3352200E+07              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.7609071E-01  0.6796457E+03  0.3973564E+03 -0.8723910E+01  0.3352200E+07              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.7419161E-01  0.7589425E+03  0.3955757E+03 -0.9082248E+01  0.3352200E+07              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.7230157E-01  0.8378760E+03  0.3936925E+03 -0.9750576E+01  0.3352200E+07              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.7042153E-01  0.9164195E+03  0.3916522E+03 -0.1065195E+02  0.3352200E+07              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.6855242E-01  0.9945369E+03  0.3894120E+03 -0.1175013E+02  0.3352200E+07              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.6669518E-01  0.1072184E+04  0.3869343E+03 -0.1302713E+02  0.3352200E+07              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.6485073E-01  0.1149311E+04  0.3841842E+03 -0.1447388E+02  0.3352200E+07              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.6302000E-01  0.1225858E+04  0.3811282E+03 -0.1608587E+02  0.3352200E+07              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.6120389E-01  0.1301762E+04  0.3777335E+03 -0.1786099E+02  0.3352200E+07              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.5940332E-01  0.1376951E+04  0.3739676E+03 -0.1979823E+02  0.3352200E+07              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.5761918E-01  0.1451349E+04  0.3697981E+03 -0.2189707E+02  0.3352200E+07              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.5585235E-01  0.1524871E+04  0.3651927E+03 -0.2415692E+02  0.3352200E+07              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.5410372E-01  0.1597426E+04  0.3601193E+03 -0.2657691E+02  0.3352200E+07              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.5237416E-01  0.1668918E+04  0.3545460E+03 -0.2915566E+02  0.3352200E+07              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.5066450E-01  0.1739244E+04  0.3484413E+03 -0.3189113E+02  0.3352200E+07              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.4897560E-01  0.1808295E+04  0.3417742E+03 -0.3478052E+02  0.3352200E+07              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.4730828E-01  0.1875954E+04  0.3345141E+03 -0.3782018E+02  0.3352200E+07              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01  0.4566335E-01  0.1942101E+04  0.3266315E+03 -0.4100556E+02  0.3352200E+07              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01  0.4404158E-01  0.2006607E+04  0.3180979E+03 -0.4433115E+02  0.3352200E+07              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01  0.4244376E-01  0.2069340E+04  0.3088857E+03 -0.4779047E+02  0.3352200E+07              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01  0.4087064E-01  0.2130161E+04  0.2989690E+03 -0.5137600E+02  0.3352200E+07              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.3932293E-01  0.2188927E+04  0.2883235E+03 -0.5507921E+02  0.3352200E+07              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01  0.3780134E-01  0.2245490E+04  0.2769266E+03 -0.5889052E+02  0.3352200E+07              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01  0.3630654E-01  0.2299698E+04  0.2647576E+03 -0.6279931E+02  0.3352200E+07              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01  0.3483919E-01  0.2351393E+04  0.2517983E+03 -0.6679390E+02  0.3352200E+07              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01  0.3339989E-01  0.2400417E+04  0.2380327E+03 -0.7086163E+02  0.3352200E+07              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01  0.3198924E-01  0.2446606E+04  0.2234477E+03 -0.7498876E+02  0.3352200E+07              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01  0.3060778E-01  0.2489796E+04  0.2080327E+03 -0.7916063E+02  0.3352200E+07              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01  0.2925603E-01  0.2529820E+04  0.1920500E+03 -0.8066615E+02  0.3352200E+07              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01  0.2793446E-01  0.2566616E+04  0.1758103E+03 -0.8173130E+02  0.3352200E+07              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01  0.2664353E-01  0.2600144E+04  0.1593638E+03 -0.8273391E+02  0.3352200E+07              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01  0.2538362E-01  0.2630362E+04  0.1427231E+03 -0.8367235E+02  0.3352200E+07              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01  0.2415509E-01  0.2657233E+04  0.1259014E+03 -0.8454500E+02  0.3352200E+07              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01  0.2295827E-01  0.2680722E+04  0.1089119E+03 -0.8535020E+02  0.3352200E+07              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01  0.2179345E-01  0.2700798E+04  0.9176824E+02 -0.8608631E+02  0.3352200E+07              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01  0.2066084E-01  0.2717430E+04  0.7448445E+02 -0.8675166E+02  0.3352200E+07              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01  0.1956067E-01  0.2730592E+04  0.5707483E+02 -0.8734457E+02  0.3352200E+07              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01  0.1849307E-01  0.2740260E+04  0.3955403E+02 -0.8786336E+02  0.3352200E+07              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01  0.1745818E-01  0.2746413E+04  0.2193707E+02 -0.8830631E+02  0.3352200E+07              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.1645605E-01  0.2749034E+04  0.6183508E+01 -0.6922927E+02  0.3352200E+07              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01  0.1548673E-01  0.2748887E+04 -0.7771368E+01 -0.7031949E+02  0.3352200E+07              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01  0.1455021E-01  0.2745926E+04 -0.2192956E+02 -0.7126247E+02  0.3352200E+07              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01  0.1364645E-01  0.2740115E+04 -0.3626069E+02 -0.7204874E+02  0.3352200E+07              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01  0.1277540E-01  0.2731422E+04 -0.5073248E+02 -0.7266921E+02  0.3352200E+07              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02  0.1193693E-01  0.2719822E+04 -0.6531093E+02 -0.7311525E+02  0.3352200E+07              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02  0.1113092E-01  0.2705297E+04 -0.7996033E+02 -0.7337880E+02  0.3352200E+07              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02  0.1035719E-01  0.2687838E+04 -0.9464345E+02 -0.7345238E+02  0.3352200E+07              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02  0.9615528E-02  0.2667440E+04 -0.1093216E+03 -0.7332922E+02  0.3352200E+07              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02  0.8905699E-02  0.2644109E+04 -0.1239549E+03 -0.7300328E+02  0.3352200E+07              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02  0.8227420E-02  0.2617858E+04 -0.1385021E+03 -0.7246940E+02  0.3352200E+07              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02  0.7580379E-02  0.2588708E+04 -0.1529214E+03 -0.7172333E+02  0.3352200E+07              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02  0.6964228E-02  0.2556689E+04 -0.1671699E+03 -0.7076179E+02  0.3352200E+07              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02  0.6378584E-02  0.2521840E+04 -0.1812044E+03 -0.6958263E+02  0.3352200E+07              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02  0.5823031E-02  0.2484208E+04 -0.1949811E+03 -0.6818482E+02  0.3352200E+07              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02  0.5297122E-02  0.2443848E+04 -0.2084564E+03 -0.6656859E+02  0.3352200E+07              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02  0.4800374E-02  0.2400825E+04 -0.2215868E+03 -0.6473550E+02  0.3352200E+07              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02  0.4332273E-02  0.2355213E+04 -0.2343292E+03 -0.6268850E+02  0.3352200E+07              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02  0.3892276E-02  0.2307093E+04 -0.2466413E+03 -0.6043207E+02  0.3352200E+07              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02  0.3479808E-02  0.2256556E+04 -0.2584817E+03 -0.5797222E+02  0.3352200E+07              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02  0.3094266E-02  0.2203701E+04 -0.2698106E+03 -0.5531668E+02  0.3352200E+07              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02  0.2735020E-02  0.2148632E+04 -0.2805898E+03 -0.5247488E+02  0.3352200E+07              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02  0.2401413E-02  0.2091465E+04 -0.2907831E+03 -0.4945814E+02  0.3352200E+07              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02  0.2092762E-02  0.2032319E+04 -0.3003569E+03 -0.4627970E+02  0.3352200E+07              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02  0.1808361E-02  0.1971322E+04 -0.3092803E+03 -0.4295482E+02  0.3352200E+07              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02  0.1547483E-02  0.1908607E+04 -0.3175259E+03 -0.3950092E+02  0.3352200E+07              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02  0.1309380E-02  0.1844312E+04 -0.3250698E+03 -0.3593766E+02  0.3352200E+07              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02  0.1093284E-02  0.1778579E+04 -0.3318922E+03 -0.3228704E+02  0.3352200E+07              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02  0.8984100E-03  0.1711555E+04 -0.3379783E+03 -0.2857352E+02  0.3352200E+07              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02  0.7239596E-03  0.1643388E+04 -0.3433180E+03 -0.2482417E+02  0.3352200E+07              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02  0.5691188E-03  0.1574227E+04 -0.3679872E+03 -0.2218671E+03  0.3352200E+07              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02  0.4330624E-03  0.1496193E+04 -0.4109718E+03 -0.2079795E+03  0.3352200E+07              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02  0.3148593E-03  0.1409839E+04 -0.4510452E+03 -0.1927539E+03  0.3352200E+07              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02  0.2134791E-03  0.1315775E+04 -0.4878759E+03 -0.1755536E+03  0.3352200E+07              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02  0.1277992E-03  0.1214688E+04 -0.5209310E+03 -0.1549967E+03  0.3352200E+07              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02  0.5661364E-04  0.1107402E+04 -0.5491261E+03 -0.1269543E+03  0.3352200E+07              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02 -0.1357921E-05  0.9950379E+03 -0.5612475E+03  0.5740222E+01  0.3352200E+07              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02 -0.4745623E-04  0.8829033E+03 -0.5484567E+03  0.1221681E+03  0.3352200E+07              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02 -0.8301934E-04  0.7756553E+03 -0.5221346E+03  0.1410523E+03  0.3352200E+07              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02 -0.1093270E-03  0.6740494E+03 -0.4928637E+03  0.1516570E+03  0.3352200E+07              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02 -0.1275915E-03  0.5785098E+03 -0.4618782E+03  0.1581982E+03  0.3352200E+07              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02 -0.1389530E-03  0.4892981E+03 -0.4298397E+03  0.1621865E+03  0.3352200E+07              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02 -0.1444760E-03  0.4065739E+03 -0.3971853E+03  0.1643575E+03  0.3352200E+07              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02 -0.1451476E-03  0.3304240E+03 -0.3642364E+03  0.1651315E+03  0.3352200E+07              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02 -0.1418763E-03  0.2608794E+03 -0.3312459E+03  0.1647736E+03  0.3352200E+07              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02 -0.1354922E-03  0.1979257E+03 -0.2984223E+03  0.1634623E+03  0.3352200E+07              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1820000E+02 -0.1267463E-03  0.1415105E+03 -0.2659437E+03  0.1613240E+03  0.3352200E+07              Line 10( 92) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1840000E+02 -0.1163118E-03  0.9154821E+02 -0.2339661E+03  0.1584513E+03  0.3352200E+07              Line 10( 93) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1860000E+02 -0.1047850E-03  0.4792400E+02 -0.2026297E+03  0.1549130E+03  0.3352200E+07              Line 10( 94) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1880000E+02 -0.9268624E-04  0.1049632E+02 -0.1720623E+03  0.1507615E+03  0.3352200E+07              Line 10( 95) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+02 -0.8046228E-04 -0.2090090E+02 -0.1423825E+03  0.1460357E+03  0.3352200E+07              Line 10( 96) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1920000E+02 -0.6848772E-04 -0.4645670E+02 -0.1137026E+03  0.1407637E+03  0.3352200E+07              Line 10( 97) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1940000E+02 -0.5706750E-04 -0.6638194E+02 -0.8612991E+02  0.1349633E+03  0.3352200E+07              Line 10( 98) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1960000E+02 -0.4643939E-04 -0.8090866E+02 -0.5976954E+02  0.1286404E+03  0.3352200E+07              Line 10( 99) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02 -0.3677671E-04 -0.9028976E+02 -0.3472692E+02  0.1217859E+03  0.3352200E+07              Line 10(100) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+02 -0.2819141E-04 -0.9479943E+02 -0.1111171E+02  0.1143663E+03  0.3352200E+07              Line 10(101) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2020000E+02 -0.2073730E-04 -0.9473444E+02  0.9714944E+01  0.9390022E+02  0.3352200E+07              Line 10(102) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2040000E+02 -0.1441361E-04 -0.9091345E+02  0.2565325E+02  0.6548285E+02  0.3352200E+07              Line 10(103) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2060000E+02 -0.9174740E-05 -0.8447314E+02  0.3638354E+02  0.4182002E+02  0.3352200E+07              Line 10(104) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2080000E+02 -0.4943842E-05 -0.7636004E+02  0.4282646E+02  0.2260924E+02  0.3352200E+07              Line 10(105) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+02 -0.1624107E-05 -0.6734256E+02  0.4583257E+02  0.7451818E+01  0.3352200E+07              Line 10(106) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2120000E+02  0.8920660E-06 -0.5802701E+02  0.4616711E+02 -0.4106447E+01  0.3352200E+07              Line 10(107) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2140000E+02  0.2715834E-05 -0.4887571E+02  0.4450220E+02 -0.1254265E+02  0.3352200E+07              Line 10(108) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2160000E+02  0.3956394E-05 -0.4022613E+02  0.4141478E+02 -0.1833150E+02  0.3352200E+07              Line 10(109) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2180000E+02  0.4716957E-05 -0.3230980E+02  0.3738899E+02 -0.2192644E+02  0.3352200E+07              Line 10(110) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+02  0.5091985E-05 -0.2527053E+02  0.3282171E+02 -0.2374634E+02  0.3352200E+07              Line 10(111) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2220000E+02  0.5165473E-05 -0.1918112E+02  0.2803040E+02 -0.2416675E+02  0.3352200E+07              Line 10(112) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2240000E+02  0.5010083E-05 -0.1405837E+02  0.2326221E+02 -0.2351513E+02  0.3352200E+07              Line 10(113) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2260000E+02  0.4686942E-05 -0.9876233E+01  0.1870381E+02 -0.2206895E+02  0.3352200E+07              Line 10(114) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2280000E+02  0.4245953E-05 -0.6576851E+01  0.1449127E+02 -0.2005639E+02  0.3352200E+07              Line 10(115) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2300000E+02  0.3726487E-05 -0.4079724E+01  0.1071977E+02 -0.1765867E+02  0.3352200E+07              Line 10(116) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2320000E+02  0.3158339E-05 -0.2288945E+01  0.7452509E+01 -0.1501390E+02  0.3352200E+07              Line 10(117) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2340000E+02  0.2562878E-05 -0.1098721E+01  0.4728939E+01 -0.1222180E+02  0.3352200E+07              Line 10(118) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2360000E+02  0.1954307E-05 -0.3973690E+00  0.2571853E+01 -0.9349056E+01  0.3352200E+07              Line 10(119) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2380000E+02  0.1340995E-05 -0.6997949E-01  0.9934226E+00 -0.6435252E+01  0.3352200E+07              Line 10(120) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+02  0.7268470E-06  0.0000000E+00  0.0000000E+00 -0.3498975E+01  0.3352200E+07              Line 10(121) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.4000000E+03  0.8762225E-01  0.2749034E+04 -0.5612475E+03 -0.9673260E-02                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
