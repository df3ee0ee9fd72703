    3    1    0                                                                                         Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3e : Number of axial thrusts for elastic section
  150            0.5000000E+01  0.0000000E+00                                                           Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section
  0.2114100E+09  0.2114100E+08  0.1000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.4228200E+09  0.2114100E+08  0.2000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.6342300E+09  0.2114100E+08  0.3000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.8456400E+09  0.2114100E+08  0.4000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.1057050E+10  0.2114100E+08  0.5000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.1268460E+10  0.2114100E+08  0.6000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.1479870E+10  0.2114100E+08  0.7000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.1691280E+10  0.2114100E+08  0.8000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.1902690E+10  0.2114100E+08  0.9000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.2114100E+10  0.2114100E+08  0.1000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.2325510E+10  0.2114100E+08  0.1100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.2536920E+10  0.2114100E+08  0.1200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.2748330E+10  0.2114100E+08  0.1300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.2959740E+10  0.2114100E+08  0.1400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.3171150E+10  0.2114100E+08  0.1500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.3382560E+10  0.2114100E+08  0.1600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.3593970E+10  0.2114100E+08  0.1700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.3805380E+10  0.2114100E+08  0.1800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.4016790E+10  0.2114100E+08  0.1900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.4228200E+10  0.2114100E+08  0.2000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.4439610E+10  0.2114100E+08  0.2100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.4651020E+10  0.2114100E+08  0.2200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.4862430E+10  0.2114100E+08  0.2300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.5073840E+10  0.2114100E+08  0.2400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.5285250E+10  0.2114100E+08  0.2500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.5496660E+10  0.2114100E+08  0.2600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.5708070E+10  0.2114100E+08  0.2700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.5919480E+10  0.2114100E+08  0.2800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.6130890E+10  0.2114100E+08  0.2900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.6342300E+10  0.2114100E+08  0.3000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.6553710E+10  0.2114100E+08  0.3100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.6765120E+10  0.2114100E+08  0.3200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.6976530E+10  0.2114100E+08  0.3300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.7187940E+10  0.2114100E+08  0.3400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.7399350E+10  0.2114100E+08  0.3500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.7610760E+10  0.2114100E+08  0.3600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.7822170E+10  0.2114100E+08  0.3700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.8033580E+10  0.2114100E+08  0.3800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.8244990E+10  0.2114100E+08  0.3900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.8456400E+10  0.2114100E+08  0.4000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.8667810E+10  0.2114100E+08  0.4100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.8879220E+10  0.2114100E+08  0.4200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.9090630E+10  0.2114100E+08  0.4300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.9302040E+10  0.2114100E+08  0.4400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.9513450E+10  0.2114100E+08  0.4500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.9724860E+10  0.2114100E+08  0.4600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.9936270E+10  0.2114100E+08  0.4700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.1014768E+11  0.2114100E+08  0.4800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.1035909E+11  0.2114100E+08  0.4900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.1057050E+11  0.2114100E+08  0.5000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.1078191E+11  0.2114100E+08  0.5100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.1099332E+11  0.2114100E+08  0.5200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.1120473E+11  0.2114100E+08  0.5300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.1141614E+11  0.2114100E+08  0.5400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.1162755E+11  0.2114100E+08  0.5500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.1183896E+11  0.2114100E+08  0.5600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.1205037E+11  0.2114100E+08  0.5700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.1226178E+11  0.2114100E+08  0.5800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.1247319E+11  0.2114100E+08  0.5900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.1268460E+11  0.2114100E+08  0.6000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.1289601E+11  0.2114100E+08  0.6100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.1310742E+11  0.2114100E+08  0.6200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.1331883E+11  0.2114100E+08  0.6300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.1353024E+11  0.2114100E+08  0.6400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.1374165E+11  0.2114100E+08  0.6500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.1395306E+11  0.2114100E+08  0.6600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.1416447E+11  0.2114100E+08  0.6700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.1437588E+11  0.2114100E+08  0.6800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.1458729E+11  0.2114100E+08  0.6900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.1479870E+11  0.2114100E+08  0.7000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.1501011E+11  0.2114100E+08  0.7100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.1522152E+11  0.2114100E+08  0.7200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.1543293E+11  0.2114100E+08  0.7300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.1564434E+11  0.2114100E+08  0.7400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.1585575E+11  0.2114100E+08  0.7500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.1606716E+11  0.2114100E+08  0.7600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.1627857E+11  0.2114100E+08  0.7700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.1648998E+11  0.2114100E+08  0.7800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.1670139E+11  0.2114100E+08  0.7900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.1691280E+11  0.2114100E+08  0.8000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.1712421E+11  0.2114100E+08  0.8100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.1733562E+11  0.2114100E+08  0.8200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.1754703E+11  0.2114100E+08  0.8300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.1775844E+11  0.2114100E+08  0.8400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.1796985E+11  0.2114100E+08  0.8500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.1818126E+11  0.2114100E+08  0.8600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.1839267E+11  0.2114100E+08  0.8700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.1860408E+11  0.2114100E+08  0.8800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.1881549E+11  0.2114100E+08  0.8900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.1902690E+11  0.2114100E+08  0.9000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.1923831E+11  0.2114100E+08  0.9100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.1944972E+11  0.2114100E+08  0.9200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.1966113E+11  0.2114100E+08  0.9300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.1987254E+11  0.2114100E+08  0.9400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.2008395E+11  0.2114100E+08  0.9500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.2029536E+11  0.2114100E+08  0.9600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.2050677E+11  0.2114100E+08  0.9700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.2071818E+11  0.2114100E+08  0.9800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.2092959E+11  0.2114100E+08  0.9900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.2114100E+11  0.2114100E+08  0.1000000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.2135241E+11  0.2114100E+08  0.1010000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.2156382E+11  0.2114100E+08  0.1020000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.2177523E+11  0.2114100E+08  0.1030000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.2198664E+11  0.2114100E+08  0.1040000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.2219805E+11  0.2114100E+08  0.1050000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.2240946E+11  0.2114100E+08  0.1060000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.2262087E+11  0.2114100E+08  0.1070000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.2283228E+11  0.2114100E+08  0.1080000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.2304369E+11  0.2114100E+08  0.1090000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.2325510E+11  0.2114100E+08  0.1100000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.2346651E+11  0.2114100E+08  0.1110000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.2367792E+11  0.2114100E+08  0.1120000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.2388933E+11  0.2114100E+08  0.1130000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.2410074E+11  0.2114100E+08  0.1140000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.2431215E+11  0.2114100E+08  0.1150000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.2452356E+11  0.2114100E+08  0.1160000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.2473497E+11  0.2114100E+08  0.1170000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.2494638E+11  0.2114100E+08  0.1180000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.2515779E+11  0.2114100E+08  0.1190000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.2536920E+11  0.2114100E+08  0.1200000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.2558061E+11  0.2114100E+08  0.1210000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.2579202E+11  0.2114100E+08  0.1220000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.2600343E+11  0.2114100E+08  0.1230000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.2621484E+11  0.2114100E+08  0.1240000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.2642625E+11  0.2114100E+08  0.1250000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  0.2663766E+11  0.2114100E+08  0.1260000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
  0.2684907E+11  0.2114100E+08  0.1270000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=127
  0.2706048E+11  0.2114100E+08  0.1280000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=128
  0.2727189E+11  0.2114100E+08  0.1290000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=129
  0.2748330E+11  0.2114100E+08  0.1300000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=130
  0.2769471E+11  0.2114100E+08  0.1310000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=131
  0.2790612E+11  0.2114100E+08  0.1320000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=132
  0.2811753E+11  0.2114100E+08  0.1330000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=133
  0.2832894E+11  0.2114100E+08  0.1340000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=134
  0.2854035E+11  0.2114100E+08  0.1350000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=135
  0.2875176E+11  0.2114100E+08  0.1360000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=136
  0.2896317E+11  0.2114100E+08  0.1370000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=137
  0.2917458E+11  0.2114100E+08  0.1380000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=138
  0.2938599E+11  0.2114100E+08  0.1390000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=139
  0.2959740E+11  0.2114100E+08  0.1400000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=140
  0.2980881E+11  0.2114100E+08  0.1410000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=141
  0.3002022E+11  0.2114100E+08  0.1420000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=142
  0.3023163E+11  0.2114100E+08  0.1430000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=143
  0.3044304E+11  0.2114100E+08  0.1440000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=144
  0.3065445E+11  0.2114100E+08  0.1450000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=145
  0.3086586E+11  0.2114100E+08  0.1460000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=146
  0.3107727E+11  0.2114100E+08  0.1470000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=147
  0.3128868E+11  0.2114100E+08  0.1480000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=148
  0.3150009E+11  0.2114100E+08  0.1490000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=149
  0.3171150E+11  0.2114100E+08  0.1500000E+04                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=150
    2                                                                                                   Line 6 : number of output p-y curves
  0.1560000E+03   17                                                                                    Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for sand
  0.6297529E-01  0.2040399E+03                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.7934875E-01  0.2208687E+03                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.9572221E-01  0.2355444E+03                                                                          Line 8(4): y(in), p(lb/in), for sand
  0.1120957E+00  0.2486503E+03                                                                          Line 8(5): y(in), p(lb/in), for sand
  0.1284691E+00  0.2605514E+03                                                                          Line 8(6): y(in), p(lb/in), for sand
  0.1448426E+00  0.2714930E+03                                                                          Line 8(7): y(in), p(lb/in), for sand
  0.1612160E+00  0.2816492E+03                                                                          Line 8(8): y(in), p(lb/in), for sand
  0.1775895E+00  0.2911484E+03                                                                          Line 8(9): y(in), p(lb/in), for sand
  0.1939630E+00  0.3000881E+03                                                                          Line 8(10): y(in), p(lb/in), for sand
  0.2103364E+00  0.3085447E+03                                                                          Line 8(11): y(in), p(lb/in), for sand
  0.2267099E+00  0.3165791E+03                                                                          Line 8(12): y(in), p(lb/in), for sand
  0.2430833E+00  0.3242407E+03                                                                          Line 8(13): y(in), p(lb/in), for sand
  0.3950104E+00  0.3937337E+03                                                                          Line 8(14): y(in), p(lb/in), for sand
  0.5469375E+00  0.4632268E+03                                                                          Line 8(15): y(in), p(lb/in), for sand
  0.6563250E+00  0.4632268E+03                                                                          Line 8(16): y(in), p(lb/in), for sand
  0.7657125E+00  0.4632268E+03                                                                          Line 8(17): y(in), p(lb/in), for sand
  0.3000000E+03   17                                                                                    Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for stiff clay w/o water
  0.5761975E-04  0.1620556E+03                                                                          Line 8(2): y(in), p(lb/in), for stiff clay w/o water
  0.9219160E-03  0.3241111E+03                                                                          Line 8(3): y(in), p(lb/in), for stiff clay w/o water
  0.4667200E-02  0.4861667E+03                                                                          Line 8(4): y(in), p(lb/in), for stiff clay w/o water
  0.1475066E-01  0.6482222E+03                                                                          Line 8(5): y(in), p(lb/in), for stiff clay w/o water
  0.3601235E-01  0.8102778E+03                                                                          Line 8(6): y(in), p(lb/in), for stiff clay w/o water
  0.7467520E-01  0.9723333E+03                                                                          Line 8(7): y(in), p(lb/in), for stiff clay w/o water
  0.1383450E+00  0.1134389E+04                                                                          Line 8(8): y(in), p(lb/in), for stiff clay w/o water
  0.2360105E+00  0.1296444E+04                                                                          Line 8(9): y(in), p(lb/in), for stiff clay w/o water
  0.3780432E+00  0.1458500E+04                                                                          Line 8(10): y(in), p(lb/in), for stiff clay w/o water
  0.5761975E+00  0.1620556E+04                                                                          Line 8(11): y(in), p(lb/in), for stiff clay w/o water
  0.8436108E+00  0.1782611E+04                                                                          Line 8(12): y(in), p(lb/in), for stiff clay w/o water
  0.1194803E+01  0.1944667E+04                                                                          Line 8(13): y(in), p(lb/in), for stiff clay w/o water
  0.1645678E+01  0.2106722E+04                                                                          Line 8(14): y(in), p(lb/in), for stiff clay w/o water
  0.2213520E+01  0.2268778E+04                                                                          Line 8(15): y(in), p(lb/in), for stiff clay w/o water
  0.2917000E+01  0.2430833E+04                                                                          Line 8(16): y(in), p(lb/in), for stiff clay w/o water
  0.3646250E+01  0.2430833E+04                                                                          Line 8(17): y(in), p(lb/in), for stiff clay w/o water
    2  121    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.1388156E+01  0.2242806E-04 -0.1211753E-07  0.0000000E+00  0.2114100E+11              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+01  0.1364178E+01  0.2937033E+03  0.1209375E+03  0.0000000E+00  0.2114100E+11              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.1340199E+01  0.9654059E+03  0.2536875E+03  0.0000000E+00  0.2114100E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+01  0.1316222E+01  0.2055607E+04  0.3999375E+03  0.0000000E+00  0.2114100E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.1292245E+01  0.3604803E+04  0.5596875E+03  0.0000000E+00  0.2114100E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+02  0.1268270E+01  0.5653491E+04  0.7329375E+03  0.0000000E+00  0.2114100E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.1244297E+01  0.8242168E+04  0.9196875E+03  0.0000000E+00  0.2114100E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+02  0.1220328E+01  0.1141133E+05  0.1119937E+04  0.0000000E+00  0.2114100E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.1196363E+01  0.1520146E+05  0.1333687E+04  0.0000000E+00  0.2114100E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+02  0.1172405E+01  0.1965306E+05  0.1560937E+04  0.0000000E+00  0.2114100E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.1148456E+01  0.2480662E+05  0.1801687E+04  0.0000000E+00  0.2114100E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+02  0.1124517E+01  0.3070263E+05  0.2055937E+04  0.0000000E+00  0.2114100E+11              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.1100591E+01  0.3738157E+05  0.2323687E+04  0.0000000E+00  0.2114100E+11              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+02  0.1076681E+01  0.4488394E+05  0.2604937E+04  0.0000000E+00  0.2114100E+11              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.1052790E+01  0.5325020E+05  0.2899687E+04  0.0000000E+00  0.2114100E+11              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+02  0.1028922E+01  0.6252086E+05  0.3207937E+04  0.0000000E+00  0.2114100E+11              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.1005080E+01  0.7273638E+05  0.3529687E+04  0.0000000E+00  0.2114100E+11              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+02  0.9812692E+00  0.8393724E+05  0.3864937E+04  0.0000000E+00  0.2114100E+11              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.9574943E+00  0.9616393E+05  0.4213687E+04  0.0000000E+00  0.2114100E+11              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+02  0.9337602E+00  0.1094569E+06  0.4575937E+04  0.0000000E+00  0.2114100E+11              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.9100728E+00  0.1238567E+06  0.4951687E+04  0.0000000E+00  0.2114100E+11              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+02  0.8864381E+00  0.1394037E+06  0.5340937E+04  0.0000000E+00  0.2114100E+11              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.8628628E+00  0.1561383E+06  0.5743687E+04  0.0000000E+00  0.2114100E+11              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6900000E+02  0.8393539E+00  0.1741012E+06  0.6159937E+04  0.0000000E+00  0.2114100E+11              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.8159191E+00  0.1933327E+06  0.6589687E+04  0.0000000E+00  0.2114100E+11              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7500000E+02  0.7925667E+00  0.2138733E+06  0.7032937E+04  0.0000000E+00  0.2114100E+11              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.7693052E+00  0.2357634E+06  0.7489687E+04  0.0000000E+00  0.2114100E+11              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8100000E+02  0.7461442E+00  0.2590435E+06  0.7959937E+04  0.0000000E+00  0.2114100E+11              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.7230934E+00  0.2837541E+06  0.8443687E+04  0.0000000E+00  0.2114100E+11              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8700000E+02  0.7001635E+00  0.3099355E+06  0.8940937E+04  0.0000000E+00  0.2114100E+11              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.6773654E+00  0.3376283E+06  0.9451687E+04  0.0000000E+00  0.2114100E+11              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9300000E+02  0.6547111E+00  0.3668729E+06  0.9975937E+04  0.0000000E+00  0.2114100E+11              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.6322130E+00  0.3977097E+06  0.1051369E+05  0.0000000E+00  0.2114100E+11              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9900000E+02  0.6098842E+00  0.4301792E+06  0.1106494E+05  0.0000000E+00  0.2114100E+11              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.5877386E+00  0.4643217E+06  0.1162969E+05  0.0000000E+00  0.2114100E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1050000E+03  0.5657906E+00  0.5001778E+06  0.1220794E+05  0.0000000E+00  0.2114100E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.5440555E+00  0.5377878E+06  0.1279969E+05  0.0000000E+00  0.2114100E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1110000E+03  0.5225494E+00  0.5771921E+06  0.1340494E+05  0.0000000E+00  0.2114100E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.5012890E+00  0.6184312E+06  0.1402369E+05  0.0000000E+00  0.2114100E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1170000E+03  0.4802919E+00  0.6615455E+06  0.1465594E+05  0.0000000E+00  0.2114100E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.4595764E+00  0.7065754E+06  0.1513772E+05  0.0000000E+00  0.2114100E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1230000E+03  0.4391617E+00  0.7525775E+06  0.1525740E+05 -0.2839855E+02  0.2114100E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.4190673E+00  0.7983224E+06  0.1512422E+05 -0.6039238E+02  0.2114100E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1290000E+03  0.3993129E+00  0.8435220E+06  0.1489221E+05 -0.9427516E+02  0.2114100E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.3799175E+00  0.8878714E+06  0.1455806E+05 -0.1284938E+03  0.2114100E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1350000E+03  0.3609001E+00  0.9310624E+06  0.1412277E+05 -0.1617027E+03  0.2114100E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.3422791E+00  0.9727962E+06  0.1359020E+05 -0.1933390E+03  0.2114100E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1410000E+03  0.3240722E+00  0.1012788E+07  0.1296764E+05 -0.2217028E+03  0.2114100E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.3062965E+00  0.1050782E+07  0.1226211E+05 -0.2486486E+03  0.2114100E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1470000E+03  0.2889681E+00  0.1086536E+07  0.1148015E+05 -0.2726616E+03  0.2114100E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.2721022E+00  0.1119834E+07  0.1063201E+05 -0.2927620E+03  0.2114100E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1530000E+03  0.2557131E+00  0.1150494E+07  0.9727326E+04 -0.3103627E+03  0.2114100E+11              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.2398138E+00  0.1178359E+07  0.8777672E+04 -0.3227399E+03  0.2114100E+11              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1590000E+03  0.2244161E+00  0.1203317E+07  0.7791633E+04 -0.3346196E+03  0.2114100E+11              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.2095306E+00  0.1225260E+07  0.6777247E+04 -0.3416379E+03  0.2114100E+11              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1650000E+03  0.1951668E+00  0.1244127E+07  0.5743832E+04 -0.3473058E+03  0.2114100E+11              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.1813326E+00  0.1259864E+07  0.4690920E+04 -0.3546354E+03  0.2114100E+11              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1710000E+03  0.1680348E+00  0.1272408E+07  0.3624257E+04 -0.3564729E+03  0.2114100E+11              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.1552786E+00  0.1281740E+07  0.2561044E+04 -0.3523359E+03  0.2114100E+11              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1770000E+03  0.1430681E+00  0.1287899E+07  0.1519754E+04 -0.3418573E+03  0.2114100E+11              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.1314059E+00  0.1290978E+07  0.4969457E+03 -0.3400149E+03  0.2114100E+11              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1830000E+03  0.1202933E+00  0.1290994E+07 -0.5336171E+03 -0.3470269E+03  0.2114100E+11              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.1097302E+00  0.1287885E+07 -0.1581306E+04 -0.3514322E+03  0.2114100E+11              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1890000E+03  0.9971542E-01  0.1281609E+07 -0.2638131E+04 -0.3531180E+03  0.2114100E+11              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.9024624E-01  0.1272153E+07 -0.3695820E+04 -0.3520083E+03  0.2114100E+11              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1950000E+03  0.8131863E-01  0.1259527E+07 -0.4754789E+04 -0.3539706E+03  0.2114100E+11              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.7292722E-01  0.1243711E+07 -0.5820486E+04 -0.3564943E+03  0.2114100E+11              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2010000E+03  0.6506527E-01  0.1224685E+07 -0.6890773E+04 -0.3570300E+03  0.2114100E+11              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03  0.5772468E-01  0.1202443E+07 -0.7959605E+04 -0.3555250E+03  0.2114100E+11              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2070000E+03  0.5089599E-01  0.1176998E+07 -0.9020800E+04 -0.3519381E+03  0.2114100E+11              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03  0.4456837E-01  0.1148384E+07 -0.1006807E+05 -0.3462397E+03  0.2114100E+11              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2130000E+03  0.3872962E-01  0.1116651E+07 -0.1107368E+05 -0.3241669E+03  0.2114100E+11              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.3336625E-01  0.1081998E+07 -0.1199235E+05 -0.2882844E+03  0.2114100E+11              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2190000E+03  0.2846350E-01  0.1044748E+07 -0.1280520E+05 -0.2536098E+03  0.2114100E+11              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03  0.2400551E-01  0.1005213E+07 -0.1351617E+05 -0.2203706E+03  0.2114100E+11              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2250000E+03  0.1997546E-01  0.9636932E+06 -0.1412987E+05 -0.1887681E+03  0.2114100E+11              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03  0.1635566E-01  0.9204722E+06 -0.1465149E+05 -0.1589770E+03  0.2114100E+11              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2310000E+03  0.1312772E-01  0.8758185E+06 -0.1508668E+05 -0.1311459E+03  0.2114100E+11              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03  0.1027262E-01  0.8299826E+06 -0.1544149E+05 -0.1053971E+03  0.2114100E+11              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2370000E+03  0.7770862E-02  0.7831963E+06 -0.1572233E+05 -0.8182718E+02  0.2114100E+11              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03  0.5602519E-02  0.7356720E+06 -0.1640157E+05 -0.3710006E+03  0.2114100E+11              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2430000E+03  0.3747361E-02  0.6848070E+06 -0.1747120E+05 -0.3420863E+03  0.2114100E+11              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03  0.2183735E-02  0.6308619E+06 -0.1844129E+05 -0.3046400E+03  0.2114100E+11              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2490000E+03  0.8886744E-03  0.5741736E+06 -0.1927006E+05 -0.2478748E+03  0.2114100E+11              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.1619528E-03  0.5152532E+06 -0.1948260E+05  0.1061844E+03  0.2114100E+11              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2550000E+03 -0.9932299E-03  0.4572874E+06 -0.1892616E+05  0.2647715E+03  0.2114100E+11              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03 -0.1629834E-02  0.4017036E+06 -0.1807136E+05  0.3050970E+03  0.2114100E+11              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2610000E+03 -0.2095427E-02  0.3488648E+06 -0.1711762E+05  0.3307260E+03  0.2114100E+11              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03 -0.2412504E-02  0.2990018E+06 -0.1609851E+05  0.3486839E+03  0.2114100E+11              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2670000E+03 -0.2602292E-02  0.2522763E+06 -0.1503308E+05  0.3616001E+03  0.2114100E+11              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03 -0.2684683E-02  0.2088046E+06 -0.1393454E+05  0.3707638E+03  0.2114100E+11              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2730000E+03 -0.2678183E-02  0.1686694E+06 -0.1281304E+05  0.3769029E+03  0.2114100E+11              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03 -0.2599878E-02  0.1319260E+06 -0.1167698E+05  0.3804661E+03  0.2114100E+11              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2790000E+03 -0.2465411E-02  0.9860645E+05 -0.1053367E+05  0.3817449E+03  0.2114100E+11              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03 -0.2288965E-02  0.6872241E+05 -0.9389648E+04  0.3809354E+03  0.2114100E+11              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2850000E+03 -0.2083264E-02  0.4226665E+05 -0.8250989E+04  0.3781705E+03  0.2114100E+11              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.1859569E-02  0.1921433E+05 -0.7123424E+04  0.3735397E+03  0.2114100E+11              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2910000E+03 -0.1627694E-02 -0.4761689E+03 -0.6012466E+04  0.3670990E+03  0.2114100E+11              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03 -0.1396022E-02 -0.1686278E+05 -0.4925623E+04  0.3574628E+03  0.2114100E+11              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2970000E+03 -0.1171529E-02 -0.3003219E+05 -0.3874585E+04  0.3432290E+03  0.2114100E+11              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03 -0.9598206E-03 -0.4011247E+05 -0.2868355E+04  0.3275909E+03  0.2114100E+11              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3030000E+03 -0.7651888E-03 -0.4724435E+05 -0.1911159E+04  0.3105400E+03  0.2114100E+11              Line 10(102) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03 -0.5906695E-03 -0.5158127E+05 -0.1007324E+04  0.2920168E+03  0.2114100E+11              Line 10(103) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3090000E+03 -0.4381090E-03 -0.5328993E+05 -0.1614822E+03  0.2718775E+03  0.2114100E+11              Line 10(104) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03 -0.3082347E-03 -0.5255157E+05  0.6210609E+03  0.2498179E+03  0.2114100E+11              Line 10(105) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3150000E+03 -0.2007324E-03 -0.4956475E+05  0.1250624E+04  0.1698907E+03  0.2114100E+11              Line 10(106) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03 -0.1143303E-03 -0.4504880E+05  0.1651052E+04  0.9706170E+02  0.2114100E+11              Line 10(107) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3210000E+03 -0.4710619E-04 -0.3965920E+05  0.1856816E+04  0.4011387E+02  0.2114100E+11              Line 10(108) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03  0.3234515E-05 -0.3390850E+05  0.1912842E+04 -0.2762815E+01  0.2114100E+11              Line 10(109) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3270000E+03  0.3913993E-04 -0.2818258E+05  0.1858397E+04 -0.3353395E+02  0.2114100E+11              Line 10(110) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03  0.6304766E-04 -0.2275841E+05  0.1726824E+04 -0.5418158E+02  0.2114100E+11              Line 10(111) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3330000E+03  0.7726683E-04 -0.1782183E+05  0.1545648E+04 -0.6660240E+02  0.2114100E+11              Line 10(112) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03  0.8389902E-04 -0.1348463E+05  0.1336938E+04 -0.7253769E+02  0.2114100E+11              Line 10(113) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3390000E+03  0.8479062E-04 -0.9800239E+04  0.1117837E+04 -0.7352937E+02  0.2114100E+11              Line 10(114) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03  0.8151014E-04 -0.6777594E+04  0.9011978E+03 -0.7089684E+02  0.2114100E+11              Line 10(115) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3450000E+03  0.7534434E-04 -0.4393005E+04  0.6962574E+03 -0.6573009E+02  0.2114100E+11              Line 10(116) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03  0.6730839E-04 -0.2599978E+04  0.5093200E+03 -0.5889484E+02  0.2114100E+11              Line 10(117) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3510000E+03  0.5816559E-04 -0.1336999E+04  0.3444082E+03 -0.5104636E+02  0.2114100E+11              Line 10(118) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03  0.4845361E-04 -0.5334347E+03  0.2038648E+03 -0.4264927E+02  0.2114100E+11              Line 10(119) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3570000E+03  0.3851454E-04 -0.1137125E+03  0.8888918E+02 -0.3400112E+02  0.2114100E+11              Line 10(120) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03  0.2852706E-04  0.0000000E+00  0.0000000E+00 -0.2525834E+02  0.2114100E+11              Line 10(121) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.2684027E+01 -0.1356115E-04  0.6000000E+04  0.0000000E+00  0.2114100E+11              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+01  0.2636063E+01  0.1841363E+05  0.6120938E+04  0.0000000E+00  0.2114100E+11              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.2588107E+01  0.3720522E+05  0.6253687E+04  0.0000000E+00  0.2114100E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+01  0.2540167E+01  0.5641524E+05  0.6399937E+04  0.0000000E+00  0.2114100E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.2492251E+01  0.7608413E+05  0.6559688E+04  0.0000000E+00  0.2114100E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+02  0.2444367E+01  0.9625236E+05  0.6732937E+04  0.0000000E+00  0.2114100E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.2396525E+01  0.1169604E+06  0.6919687E+04  0.0000000E+00  0.2114100E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+02  0.2348732E+01  0.1382487E+06  0.7119937E+04  0.0000000E+00  0.2114100E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.2300998E+01  0.1601576E+06  0.7333687E+04  0.0000000E+00  0.2114100E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+02  0.2253332E+01  0.1827278E+06  0.7560937E+04  0.0000000E+00  0.2114100E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.2205744E+01  0.2059995E+06  0.7801687E+04  0.0000000E+00  0.2114100E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+02  0.2158243E+01  0.2300134E+06  0.8055937E+04  0.0000000E+00  0.2114100E+11              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.2110841E+01  0.2548097E+06  0.8323687E+04  0.0000000E+00  0.2114100E+11              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+02  0.2063547E+01  0.2804290E+06  0.8604938E+04  0.0000000E+00  0.2114100E+11              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.2016372E+01  0.3069116E+06  0.8899688E+04  0.0000000E+00  0.2114100E+11              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+02  0.1969328E+01  0.3342982E+06  0.9207938E+04  0.0000000E+00  0.2114100E+11              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.1922426E+01  0.3626290E+06  0.9529688E+04  0.0000000E+00  0.2114100E+11              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+02  0.1875679E+01  0.3919446E+06  0.9864937E+04  0.0000000E+00  0.2114100E+11              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.1829099E+01  0.4222853E+06  0.1021369E+05  0.0000000E+00  0.2114100E+11              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+02  0.1782698E+01  0.4536916E+06  0.1057594E+05  0.0000000E+00  0.2114100E+11              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.1736490E+01  0.4862039E+06  0.1095169E+05  0.0000000E+00  0.2114100E+11              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+02  0.1690490E+01  0.5198627E+06  0.1134094E+05  0.0000000E+00  0.2114100E+11              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.1644711E+01  0.5547085E+06  0.1174369E+05  0.0000000E+00  0.2114100E+11              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6900000E+02  0.1599168E+01  0.5907815E+06  0.1215994E+05  0.0000000E+00  0.2114100E+11              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.1553876E+01  0.6281223E+06  0.1258969E+05  0.0000000E+00  0.2114100E+11              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7500000E+02  0.1508852E+01  0.6667712E+06  0.1303294E+05  0.0000000E+00  0.2114100E+11              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.1464112E+01  0.7067687E+06  0.1348969E+05  0.0000000E+00  0.2114100E+11              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8100000E+02  0.1419672E+01  0.7481552E+06  0.1395994E+05  0.0000000E+00  0.2114100E+11              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.1375551E+01  0.7909711E+06  0.1444369E+05  0.0000000E+00  0.2114100E+11              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8700000E+02  0.1331767E+01  0.8352569E+06  0.1494094E+05  0.0000000E+00  0.2114100E+11              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.1288338E+01  0.8810528E+06  0.1545169E+05  0.0000000E+00  0.2114100E+11              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9300000E+02  0.1245285E+01  0.9283994E+06  0.1597594E+05  0.0000000E+00  0.2114100E+11              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.1202626E+01  0.9773370E+06  0.1651369E+05  0.0000000E+00  0.2114100E+11              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9900000E+02  0.1160384E+01  0.1027906E+07  0.1706494E+05  0.0000000E+00  0.2114100E+11              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.1118580E+01  0.1080147E+07  0.1762969E+05  0.0000000E+00  0.2114100E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1050000E+03  0.1077235E+01  0.1134100E+07  0.1820794E+05  0.0000000E+00  0.2114100E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.1036373E+01  0.1189806E+07  0.1879969E+05  0.0000000E+00  0.2114100E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1110000E+03  0.9960172E+00  0.1247304E+07  0.1940494E+05  0.0000000E+00  0.2114100E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.9561927E+00  0.1306636E+07  0.2002369E+05  0.0000000E+00  0.2114100E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1170000E+03  0.9169244E+00  0.1367842E+07  0.2065594E+05  0.0000000E+00  0.2114100E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.8782384E+00  0.1430961E+07  0.2113772E+05  0.0000000E+00  0.2114100E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1230000E+03  0.8401616E+00  0.1495052E+07  0.2125324E+05 -0.3117094E+02  0.2114100E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.8027213E+00  0.1558858E+07  0.2110484E+05 -0.6776352E+02  0.2114100E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1290000E+03  0.7659446E+00  0.1622052E+07  0.2084100E+05 -0.1081313E+03  0.2114100E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.7298585E+00  0.1684269E+07  0.2045291E+05 -0.1505938E+03  0.2114100E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1350000E+03  0.6944893E+00  0.1745127E+07  0.1993632E+05 -0.1938037E+03  0.2114100E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.6598631E+00  0.1804237E+07  0.1929007E+05 -0.2370243E+03  0.2114100E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1410000E+03  0.6260050E+00  0.1861210E+07  0.1851710E+05 -0.2782921E+03  0.2114100E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.5929392E+00  0.1915674E+07  0.1761967E+05 -0.3199912E+03  0.2114100E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1470000E+03  0.5606889E+00  0.1967254E+07  0.1659926E+05 -0.3602881E+03  0.2114100E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.5292761E+00  0.2015588E+07  0.1547252E+05 -0.3908672E+03  0.2114100E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1530000E+03  0.4987214E+00  0.2060399E+07  0.1426722E+05 -0.4126699E+03  0.2114100E+11              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.4690438E+00  0.2101492E+07  0.1300682E+05 -0.4275970E+03  0.2114100E+11              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1590000E+03  0.4402608E+00  0.2138732E+07  0.1169822E+05 -0.4448004E+03  0.2114100E+11              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.4123884E+00  0.2171965E+07  0.1034509E+05 -0.4572860E+03  0.2114100E+11              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1650000E+03  0.3854406E+00  0.2201077E+07  0.8954684E+04 -0.4696516E+03  0.2114100E+11              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.3594298E+00  0.2225958E+07  0.7521189E+04 -0.4860118E+03  0.2114100E+11              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1710000E+03  0.3343666E+00  0.2246460E+07  0.6046966E+04 -0.4968037E+03  0.2114100E+11              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.3102597E+00  0.2262485E+07  0.4549622E+04 -0.5014256E+03  0.2114100E+11              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1770000E+03  0.2871161E+00  0.2273994E+07  0.3048545E+04 -0.4992926E+03  0.2114100E+11              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.2649405E+00  0.2281003E+07  0.1541571E+04 -0.5053565E+03  0.2114100E+11              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1830000E+03  0.2437359E+00  0.2283460E+07  0.3006953E+01 -0.5203532E+03  0.2114100E+11              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.2235035E+00  0.2281228E+07 -0.1576052E+04 -0.5323526E+03  0.2114100E+11              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1890000E+03  0.2042422E+00  0.2274201E+07 -0.3185543E+04 -0.5406415E+03  0.2114100E+11              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.1859490E+00  0.2262303E+07 -0.4814009E+04 -0.5450026E+03  0.2114100E+11              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1950000E+03  0.1686190E+00  0.2245495E+07 -0.6458727E+04 -0.5514759E+03  0.2114100E+11              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.1522449E+00  0.2223719E+07 -0.8122483E+04 -0.5576952E+03  0.2114100E+11              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2010000E+03  0.1368174E+00  0.2196919E+07 -0.9800515E+04 -0.5609926E+03  0.2114100E+11              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03  0.1223252E+00  0.2165066E+07 -0.1148390E+05 -0.5612627E+03  0.2114100E+11              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2070000E+03  0.1087547E+00  0.2128156E+07 -0.1316341E+05 -0.5584143E+03  0.2114100E+11              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03  0.9609024E-01  0.2086216E+07 -0.1482959E+05 -0.5523699E+03  0.2114100E+11              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2130000E+03  0.8431386E-01  0.2039301E+07 -0.1647274E+05 -0.5430646E+03  0.2114100E+11              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.7340564E-01  0.1987493E+07 -0.1808300E+05 -0.5304444E+03  0.2114100E+11              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2190000E+03  0.6334352E-01  0.1930908E+07 -0.1965037E+05 -0.5144639E+03  0.2114100E+11              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03  0.5410341E-01  0.1869688E+07 -0.2116469E+05 -0.4950816E+03  0.2114100E+11              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2250000E+03  0.4565925E-01  0.1804008E+07 -0.2255453E+05 -0.4314799E+03  0.2114100E+11              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03  0.3798309E-01  0.1734441E+07 -0.2375554E+05 -0.3691956E+03  0.2114100E+11              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2310000E+03  0.3104529E-01  0.1661548E+07 -0.2477455E+05 -0.3101425E+03  0.2114100E+11              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03  0.2481484E-01  0.1585860E+07 -0.2562166E+05 -0.2546003E+03  0.2114100E+11              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2370000E+03  0.1925951E-01  0.1507877E+07 -0.2630777E+05 -0.2028027E+03  0.2114100E+11              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03  0.1434611E-01  0.1428065E+07 -0.2731579E+05 -0.4692129E+03  0.2114100E+11              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2430000E+03  0.1004065E-01  0.1344028E+07 -0.2867592E+05 -0.4375387E+03  0.2114100E+11              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03  0.6307358E-02  0.1256050E+07 -0.2992768E+05 -0.3969667E+03  0.2114100E+11              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2490000E+03  0.3108785E-02  0.1164497E+07 -0.3103122E+05 -0.3387267E+03  0.2114100E+11              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03  0.4059537E-03  0.1069892E+07 -0.3184771E+05 -0.2056016E+03  0.2114100E+11              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2550000E+03 -0.1841411E-02  0.9734352E+06 -0.3169187E+05  0.3094944E+03  0.2114100E+11              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03 -0.3674371E-02  0.8797614E+06 -0.3066641E+05  0.3741475E+03  0.2114100E+11              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2610000E+03 -0.5132805E-02  0.7894532E+06 -0.2948423E+05  0.4139708E+03  0.2114100E+11              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03 -0.6255159E-02  0.7028690E+06 -0.2819931E+05  0.4426412E+03  0.2114100E+11              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2670000E+03 -0.7078293E-02  0.6202670E+06 -0.2683855E+05  0.4645346E+03  0.2114100E+11              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03 -0.7637370E-02  0.5418446E+06 -0.2541926E+05  0.4816547E+03  0.2114100E+11              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2730000E+03 -0.7965777E-02  0.4677559E+06 -0.2395414E+05  0.4950938E+03  0.2114100E+11              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03 -0.8095055E-02  0.3981220E+06 -0.2245323E+05  0.5055128E+03  0.2114100E+11              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2790000E+03 -0.8054846E-02  0.3330370E+06 -0.2092495E+05  0.5133402E+03  0.2114100E+11              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03 -0.7872860E-02  0.2725712E+06 -0.1937664E+05  0.5188673E+03  0.2114100E+11              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2850000E+03 -0.7574836E-02  0.2167747E+06 -0.1781489E+05  0.5222986E+03  0.2114100E+11              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.7184529E-02  0.1656784E+06 -0.1624577E+05  0.5237806E+03  0.2114100E+11              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2910000E+03 -0.6723690E-02  0.1192958E+06 -0.1467497E+05  0.5234197E+03  0.2114100E+11              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03 -0.6212065E-02  0.7762374E+05 -0.1311099E+05  0.5192374E+03  0.2114100E+11              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2970000E+03 -0.5667395E-02  0.4062463E+05 -0.1156852E+05  0.5090732E+03  0.2114100E+11              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03 -0.5105430E-02  0.8207090E+04 -0.1005862E+05  0.4975288E+03  0.2114100E+11              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3030000E+03 -0.4539972E-02 -0.1973271E+05 -0.8585316E+04  0.4846721E+03  0.2114100E+11              Line 10(102) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03 -0.3982914E-02 -0.4331042E+05 -0.7152478E+04  0.4705531E+03  0.2114100E+11              Line 10(103) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3090000E+03 -0.3444293E-02 -0.6265306E+05 -0.5763841E+04  0.4552048E+03  0.2114100E+11              Line 10(104) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03 -0.2932345E-02 -0.7789872E+05 -0.4423073E+04  0.4386410E+03  0.2114100E+11              Line 10(105) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3150000E+03 -0.2453560E-02 -0.8919645E+05 -0.3133833E+04  0.4208520E+03  0.2114100E+11              Line 10(106) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03 -0.2012747E-02 -0.9670632E+05 -0.1899863E+04  0.4017951E+03  0.2114100E+11              Line 10(107) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3210000E+03 -0.1613102E-02 -0.1005998E+06 -0.7251057E+03  0.3813762E+03  0.2114100E+11              Line 10(108) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03 -0.1256285E-02 -0.1010607E+06  0.3860816E+03  0.3594154E+03  0.2114100E+11              Line 10(109) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3270000E+03 -0.9424900E-03 -0.9828669E+05  0.1428567E+04  0.3355751E+03  0.2114100E+11              Line 10(110) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03 -0.6705372E-03 -0.9249226E+05  0.2395729E+04  0.3091993E+03  0.2114100E+11              Line 10(111) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3330000E+03 -0.4379595E-03 -0.8391484E+05  0.3277867E+04  0.2788928E+03  0.2114100E+11              Line 10(112) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03 -0.2411056E-03 -0.7282720E+05  0.4008890E+04  0.2084558E+03  0.2114100E+11              Line 10(113) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3390000E+03 -0.7525507E-04 -0.5986331E+05  0.4419464E+04  0.6526025E+02  0.2114100E+11              Line 10(114) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03  0.6511083E-04 -0.4631195E+05  0.4432405E+04 -0.5663286E+02  0.2114100E+11              Line 10(115) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3450000E+03  0.1857611E-03 -0.3327018E+05  0.4104370E+04 -0.1620572E+03  0.2114100E+11              Line 10(116) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03  0.2922479E-03 -0.2168686E+05  0.3477709E+04 -0.2557169E+03  0.2114100E+11              Line 10(117) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3510000E+03  0.3895022E-03 -0.1240495E+05  0.2680581E+04 -0.2757018E+03  0.2114100E+11              Line 10(118) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03  0.4814757E-03 -0.5604321E+04  0.1829582E+04 -0.2916310E+03  0.2114100E+11              Line 10(119) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3570000E+03  0.5710632E-03 -0.1428363E+04  0.9342023E+03 -0.3052887E+03  0.2114100E+11              Line 10(120) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03  0.6600428E-03  0.0000000E+00  0.0000000E+00 -0.3175129E+03  0.2114100E+11              Line 10(121) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
 -0.1211753E-07  0.1388156E+01  0.1290994E+07 -0.1948260E+05 -0.7992718E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.6000000E+04  0.2684027E+01  0.2283460E+07 -0.3184771E+05 -0.1598793E-01                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
