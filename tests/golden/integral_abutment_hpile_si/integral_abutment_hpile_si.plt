    3    2    0                                                                                         Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3f : Number of axial thrusts for elastic-plastic section
  150            0.6000000E+03  0.1820000E+03                                                           Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top of section
  0.1820000E+01  0.1057200E+05  0.1721529E-03                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=1
  0.3640000E+01  0.1057200E+05  0.3443057E-03                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=2
  0.5460000E+01  0.1057200E+05  0.5164586E-03                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=3
  0.7280000E+01  0.1057200E+05  0.6886114E-03                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=4
  0.9100000E+01  0.1057200E+05  0.8607643E-03                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=5
  0.1092000E+02  0.1057200E+05  0.1032917E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=6
  0.1274000E+02  0.1057200E+05  0.1205070E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=7
  0.1456000E+02  0.1057200E+05  0.1377223E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=8
  0.1638000E+02  0.1057200E+05  0.1549376E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=9
  0.1820000E+02  0.1057200E+05  0.1721529E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=10
  0.2002000E+02  0.1057200E+05  0.1893681E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=11
  0.2184000E+02  0.1057200E+05  0.2065834E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=12
  0.2366000E+02  0.1057200E+05  0.2237987E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=13
  0.2548000E+02  0.1057200E+05  0.2410140E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=14
  0.2730000E+02  0.1057200E+05  0.2582293E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=15
  0.2912000E+02  0.1057200E+05  0.2754446E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=16
  0.3094000E+02  0.1057200E+05  0.2926599E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=17
  0.3276000E+02  0.1057200E+05  0.3098751E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=18
  0.3458000E+02  0.1057200E+05  0.3270904E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=19
  0.3640000E+02  0.1057200E+05  0.3443057E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=20
  0.3822000E+02  0.1057200E+05  0.3615210E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=21
  0.4004000E+02  0.1057200E+05  0.3787363E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=22
  0.4186000E+02  0.1057200E+05  0.3959516E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=23
  0.4368000E+02  0.1057200E+05  0.4131669E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=24
  0.4550000E+02  0.1057200E+05  0.4303821E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=25
  0.4732000E+02  0.1057200E+05  0.4475974E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=26
  0.4914000E+02  0.1057200E+05  0.4648127E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=27
  0.5096000E+02  0.1057200E+05  0.4820280E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=28
  0.5278000E+02  0.1057200E+05  0.4992433E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=29
  0.5460000E+02  0.1057200E+05  0.5164586E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=30
  0.5642000E+02  0.1057200E+05  0.5336739E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=31
  0.5824000E+02  0.1057200E+05  0.5508891E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=32
  0.6006000E+02  0.1057200E+05  0.5681044E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=33
  0.6188000E+02  0.1057200E+05  0.5853197E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=34
  0.6370000E+02  0.1057200E+05  0.6025350E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=35
  0.6552000E+02  0.1057200E+05  0.6197503E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=36
  0.6734000E+02  0.1057200E+05  0.6369656E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=37
  0.6916000E+02  0.1057200E+05  0.6541809E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=38
  0.7098000E+02  0.1057200E+05  0.6713961E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=39
  0.7280000E+02  0.1057200E+05  0.6886114E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=40
  0.7462000E+02  0.1057200E+05  0.7058267E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=41
  0.7644000E+02  0.1057200E+05  0.7230420E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=42
  0.7826000E+02  0.1057200E+05  0.7402573E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=43
  0.8008000E+02  0.1057200E+05  0.7574726E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=44
  0.8190000E+02  0.1057200E+05  0.7746879E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=45
  0.8372000E+02  0.1057200E+05  0.7919031E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=46
  0.8554000E+02  0.1057200E+05  0.8091184E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=47
  0.8736000E+02  0.1057200E+05  0.8263337E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=48
  0.8918000E+02  0.1057200E+05  0.8435490E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=49
  0.9100000E+02  0.1057200E+05  0.8607643E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=50
  0.9282000E+02  0.1057200E+05  0.8779796E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=51
  0.9464000E+02  0.1057200E+05  0.8951949E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=52
  0.9646000E+02  0.1057200E+05  0.9124101E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=53
  0.9828000E+02  0.1057200E+05  0.9296254E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=54
  0.1001000E+03  0.1057200E+05  0.9468407E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=55
  0.1019200E+03  0.1057200E+05  0.9640560E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=56
  0.1037400E+03  0.1057200E+05  0.9812713E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=57
  0.1055600E+03  0.1057200E+05  0.9984866E-02                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=58
  0.1073800E+03  0.1057200E+05  0.1015702E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=59
  0.1092000E+03  0.1057200E+05  0.1032917E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=60
  0.1110200E+03  0.1057200E+05  0.1050132E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=61
  0.1128400E+03  0.1057200E+05  0.1067348E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=62
  0.1146600E+03  0.1057200E+05  0.1084563E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=63
  0.1164800E+03  0.1057200E+05  0.1101778E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=64
  0.1183000E+03  0.1057200E+05  0.1118994E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=65
  0.1201200E+03  0.1057200E+05  0.1136209E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=66
  0.1219400E+03  0.1057200E+05  0.1153424E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=67
  0.1237600E+03  0.1057200E+05  0.1170639E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=68
  0.1255800E+03  0.1057200E+05  0.1187855E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=69
  0.1274000E+03  0.1057200E+05  0.1205070E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=70
  0.1292200E+03  0.1057200E+05  0.1222285E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=71
  0.1310400E+03  0.1057200E+05  0.1239501E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=72
  0.1328600E+03  0.1057200E+05  0.1256716E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=73
  0.1346800E+03  0.1057200E+05  0.1273931E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=74
  0.1365000E+03  0.1057200E+05  0.1291146E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=75
  0.1383200E+03  0.1057200E+05  0.1308362E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=76
  0.1401400E+03  0.1057200E+05  0.1325577E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=77
  0.1419600E+03  0.1057200E+05  0.1342792E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=78
  0.1437800E+03  0.1057200E+05  0.1360008E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=79
  0.1456000E+03  0.1057200E+05  0.1377223E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=80
  0.1474200E+03  0.1057200E+05  0.1394438E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=81
  0.1492400E+03  0.1057200E+05  0.1411653E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=82
  0.1510600E+03  0.1057200E+05  0.1428869E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=83
  0.1528800E+03  0.1057200E+05  0.1446084E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=84
  0.1547000E+03  0.1057200E+05  0.1463299E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=85
  0.1565200E+03  0.1057200E+05  0.1480515E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=86
  0.1583400E+03  0.1057200E+05  0.1497730E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=87
  0.1601600E+03  0.1057200E+05  0.1514945E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=88
  0.1619800E+03  0.1057200E+05  0.1532160E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=89
  0.1638000E+03  0.1057200E+05  0.1549376E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=90
  0.1656200E+03  0.1057200E+05  0.1566591E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=91
  0.1674400E+03  0.1057200E+05  0.1583806E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=92
  0.1692600E+03  0.1057200E+05  0.1601022E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=93
  0.1710800E+03  0.1057200E+05  0.1618237E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=94
  0.1729000E+03  0.1057200E+05  0.1635452E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=95
  0.1747200E+03  0.1057200E+05  0.1652667E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=96
  0.1765400E+03  0.1057200E+05  0.1669883E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=97
  0.1783600E+03  0.1057200E+05  0.1687098E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=98
  0.1801800E+03  0.1057200E+05  0.1704313E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=99
  0.1820000E+03  0.1057200E+05  0.1721529E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=100
  0.1820000E+03  0.8810000E+04  0.2065834E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=101
  0.1820000E+03  0.7551429E+04  0.2410140E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=102
  0.1820000E+03  0.6607500E+04  0.2754446E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=103
  0.1820000E+03  0.5873334E+04  0.3098751E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=104
  0.1820000E+03  0.5286001E+04  0.3443057E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=105
  0.1820000E+03  0.4805455E+04  0.3787363E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=106
  0.1820000E+03  0.4405001E+04  0.4131669E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=107
  0.1820000E+03  0.4066154E+04  0.4475974E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=108
  0.1820000E+03  0.3775715E+04  0.4820280E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=109
  0.1820000E+03  0.3524001E+04  0.5164586E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=110
  0.1820000E+03  0.3303751E+04  0.5508891E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=111
  0.1820000E+03  0.3109413E+04  0.5853197E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=112
  0.1820000E+03  0.2936667E+04  0.6197503E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=113
  0.1820001E+03  0.2782106E+04  0.6541809E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=114
  0.1820001E+03  0.2643001E+04  0.6886114E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=115
  0.1820001E+03  0.2517144E+04  0.7230420E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=116
  0.1820001E+03  0.2402728E+04  0.7574726E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=117
  0.1820001E+03  0.2298262E+04  0.7919031E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=118
  0.1820001E+03  0.2202501E+04  0.8263337E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=119
  0.1820001E+03  0.2114401E+04  0.8607643E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=120
  0.1820001E+03  0.2033078E+04  0.8951949E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=121
  0.1820001E+03  0.1957779E+04  0.9296254E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=122
  0.1820001E+03  0.1887858E+04  0.9640560E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=123
  0.1820001E+03  0.1822759E+04  0.9984866E-01                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=124
  0.1820001E+03  0.1762001E+04  0.1032917E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=125
  0.1820001E+03  0.1705162E+04  0.1067348E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=126
  0.1820001E+03  0.1651876E+04  0.1101778E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=127
  0.1820001E+03  0.1601819E+04  0.1136209E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=128
  0.1820001E+03  0.1554707E+04  0.1170639E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=129
  0.1820001E+03  0.1510287E+04  0.1205070E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=130
  0.1820001E+03  0.1468334E+04  0.1239501E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=131
  0.1820001E+03  0.1428650E+04  0.1273931E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=132
  0.1820001E+03  0.1391054E+04  0.1308362E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=133
  0.1820001E+03  0.1355386E+04  0.1342792E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=134
  0.1820001E+03  0.1321501E+04  0.1377223E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=135
  0.1820001E+03  0.1289269E+04  0.1411653E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=136
  0.1820001E+03  0.1258572E+04  0.1446084E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=137
  0.1820001E+03  0.1229303E+04  0.1480515E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=138
  0.1820001E+03  0.1201365E+04  0.1514945E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=139
  0.1820001E+03  0.1174668E+04  0.1549376E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=140
  0.1820001E+03  0.1149131E+04  0.1583806E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=141
  0.1820002E+03  0.1124682E+04  0.1618237E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=142
  0.1820002E+03  0.1101251E+04  0.1652667E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=143
  0.1820002E+03  0.1078776E+04  0.1687098E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=144
  0.1820002E+03  0.1057201E+04  0.1721529E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=145
  0.1820002E+03  0.1036472E+04  0.1755959E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=146
  0.1820002E+03  0.1016539E+04  0.1790390E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=147
  0.1820002E+03  0.9973594E+03  0.1824820E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=148
  0.1820002E+03  0.9788898E+03  0.1859251E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=149
  0.1820002E+03  0.9610919E+03  0.1893681E+00                                                           Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, Pnt#=150
    3                                                                                                   Line 6 : number of output p-y curves
  0.1500000E+01   17                                                                                    Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m),  p(kN/m),  for sand
  0.4651663E-02  0.4744696E+02                                                                          Line 8(2): y(m),  p(kN/m),  for sand
  0.4681815E-02  0.4763372E+02                                                                          Line 8(3): y(m),  p(kN/m),  for sand
  0.4711967E-02  0.4782000E+02                                                                          Line 8(4): y(m),  p(kN/m),  for sand
  0.4742119E-02  0.4800581E+02                                                                          Line 8(5): y(m),  p(kN/m),  for sand
  0.4772270E-02  0.4819117E+02                                                                          Line 8(6): y(m),  p(kN/m),  for sand
  0.4802422E-02  0.4837606E+02                                                                          Line 8(7): y(m),  p(kN/m),  for sand
  0.4832574E-02  0.4856050E+02                                                                          Line 8(8): y(m),  p(kN/m),  for sand
  0.4862726E-02  0.4874449E+02                                                                          Line 8(9): y(m),  p(kN/m),  for sand
  0.4892878E-02  0.4892803E+02                                                                          Line 8(10): y(m),  p(kN/m),  for sand
  0.4923030E-02  0.4911113E+02                                                                          Line 8(11): y(m),  p(kN/m),  for sand
  0.4953181E-02  0.4929379E+02                                                                          Line 8(12): y(m),  p(kN/m),  for sand
  0.4983333E-02  0.4947602E+02                                                                          Line 8(13): y(m),  p(kN/m),  for sand
  0.8097917E-02  0.6827690E+02                                                                          Line 8(14): y(m),  p(kN/m),  for sand
  0.1121250E-01  0.8707779E+02                                                                          Line 8(15): y(m),  p(kN/m),  for sand
  0.1345500E-01  0.8707779E+02                                                                          Line 8(16): y(m),  p(kN/m),  for sand
  0.1569750E-01  0.8707779E+02                                                                          Line 8(17): y(m),  p(kN/m),  for sand
  0.6000000E+01   17                                                                                    Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m),  p(kN/m),  for soft clay
  0.2953086E-04  0.5382000E+01                                                                          Line 8(2): y(m),  p(kN/m),  for soft clay
  0.2362469E-03  0.1076400E+02                                                                          Line 8(3): y(m),  p(kN/m),  for soft clay
  0.7973333E-03  0.1614600E+02                                                                          Line 8(4): y(m),  p(kN/m),  for soft clay
  0.1889975E-02  0.2152800E+02                                                                          Line 8(5): y(m),  p(kN/m),  for soft clay
  0.3691358E-02  0.2691000E+02                                                                          Line 8(6): y(m),  p(kN/m),  for soft clay
  0.6378667E-02  0.3229200E+02                                                                          Line 8(7): y(m),  p(kN/m),  for soft clay
  0.1012909E-01  0.3767400E+02                                                                          Line 8(8): y(m),  p(kN/m),  for soft clay
  0.1511980E-01  0.4305600E+02                                                                          Line 8(9): y(m),  p(kN/m),  for soft clay
  0.2152800E-01  0.4843800E+02                                                                          Line 8(10): y(m),  p(kN/m),  for soft clay
  0.2953086E-01  0.5382000E+02                                                                          Line 8(11): y(m),  p(kN/m),  for soft clay
  0.3930558E-01  0.5920200E+02                                                                          Line 8(12): y(m),  p(kN/m),  for soft clay
  0.5102933E-01  0.6458400E+02                                                                          Line 8(13): y(m),  p(kN/m),  for soft clay
  0.6487931E-01  0.6996600E+02                                                                          Line 8(14): y(m),  p(kN/m),  for soft clay
  0.8103269E-01  0.7534800E+02                                                                          Line 8(15): y(m),  p(kN/m),  for soft clay
  0.9966667E-01  0.8073000E+02                                                                          Line 8(16): y(m),  p(kN/m),  for soft clay
  0.1058958E+00  0.8073000E+02                                                                          Line 8(17): y(m),  p(kN/m),  for soft clay
  0.1500000E+02   17                                                                                    Line 7:  API sand p-y curve depth (m), no. p-y points on curve no. 3
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m),  p(kN/m),  for API sand
  0.1384514E-02  0.6951153E+03                                                                          Line 8(2): y(m),  p(kN/m),  for API sand
  0.2769028E-02  0.1339874E+04                                                                          Line 8(3): y(m),  p(kN/m),  for API sand
  0.4153542E-02  0.1897524E+04                                                                          Line 8(4): y(m),  p(kN/m),  for API sand
  0.5538056E-02  0.2351397E+04                                                                          Line 8(5): y(m),  p(kN/m),  for API sand
  0.6922571E-02  0.2702881E+04                                                                          Line 8(6): y(m),  p(kN/m),  for API sand
  0.8307085E-02  0.2964733E+04                                                                          Line 8(7): y(m),  p(kN/m),  for API sand
  0.9691599E-02  0.3154234E+04                                                                          Line 8(8): y(m),  p(kN/m),  for API sand
  0.1107611E-01  0.3288516E+04                                                                          Line 8(9): y(m),  p(kN/m),  for API sand
  0.1246063E-01  0.3382255E+04                                                                          Line 8(10): y(m),  p(kN/m),  for API sand
  0.1384514E-01  0.3447010E+04                                                                          Line 8(11): y(m),  p(kN/m),  for API sand
  0.1522966E-01  0.3491420E+04                                                                          Line 8(12): y(m),  p(kN/m),  for API sand
  0.1661417E-01  0.3521725E+04                                                                          Line 8(13): y(m),  p(kN/m),  for API sand
  0.1799868E-01  0.3542336E+04                                                                          Line 8(14): y(m),  p(kN/m),  for API sand
  0.1938320E-01  0.3556320E+04                                                                          Line 8(15): y(m),  p(kN/m),  for API sand
  0.2076771E-01  0.3565794E+04                                                                          Line 8(16): y(m),  p(kN/m),  for API sand
  0.2215223E-01  0.3572205E+04                                                                          Line 8(17): y(m),  p(kN/m),  for API sand
    2  121    2                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.2000000E-01 -0.1532565E+03  0.1281193E+03  0.0000000E+00  0.1057200E+05              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+00  0.1983691E-01 -0.1340346E+03  0.1269491E+03 -0.7255438E+01  0.1057200E+05              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+00  0.1938857E-01 -0.1148049E+03  0.1252348E+03 -0.1560207E+02  0.1057200E+05              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+00  0.1869589E-01 -0.9577958E+02  0.1222952E+03 -0.2359303E+02  0.1057200E+05              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.1779936E-01 -0.7716281E+02  0.1182001E+03 -0.3100835E+02  0.1057200E+05              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7500000E+00  0.1673861E-01 -0.5914519E+02  0.1131023E+03 -0.3696197E+02  0.1057200E+05              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+00  0.1555199E-01 -0.4188369E+02  0.1070923E+03 -0.4317132E+02  0.1057200E+05              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1050000E+01  0.1427623E-01 -0.2554006E+02  0.9996588E+02 -0.5184791E+02  0.1057200E+05              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.1294611E-01 -0.1033039E+02  0.9157140E+02 -0.6007847E+02  0.1057200E+05              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1350000E+01  0.1159400E-01  0.3540700E+01  0.8158796E+02 -0.7303408E+02  0.1057200E+05              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+01  0.1024943E-01  0.1576400E+02  0.7001559E+02 -0.8126426E+02  0.1057200E+05              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1650000E+01  0.8938409E-02  0.2613873E+02  0.5739587E+02 -0.8699858E+02  0.1057200E+05              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.7683018E-02  0.3452261E+02  0.4402514E+02 -0.9127787E+02  0.1057200E+05              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1950000E+01  0.6501101E-02  0.4080866E+02  0.3071395E+02 -0.8620460E+02  0.1057200E+05              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+01  0.5406036E-02  0.4510299E+02  0.1845874E+02 -0.7719819E+02  0.1057200E+05              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2250000E+01  0.4406961E-02  0.4760276E+02  0.7611891E+01 -0.6742651E+02  0.1057200E+05              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.3509198E-02  0.4852466E+02 -0.1740356E+01 -0.5727011E+02  0.1057200E+05              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2550000E+01  0.2714708E-02  0.4809601E+02 -0.9566092E+01 -0.4707304E+02  0.1057200E+05              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2700000E+01  0.2022579E-02  0.4654680E+02 -0.1588166E+02 -0.3713455E+02  0.1057200E+05              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2850000E+01  0.1429514E-02  0.4410263E+02 -0.2074455E+02 -0.2770398E+02  0.1057200E+05              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.9303107E-03  0.4097880E+02 -0.2382199E+02 -0.1332851E+02  0.1057200E+05              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3150000E+01  0.5183212E-03  0.3750275E+02 -0.2565466E+02 -0.1110711E+02  0.1057200E+05              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3300000E+01  0.1861474E-03  0.3372890E+02 -0.2708716E+02 -0.7992885E+01  0.1057200E+05              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3450000E+01 -0.7424242E-04  0.2973214E+02 -0.2723892E+02  0.5969462E+01  0.1057200E+05              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01 -0.2713544E-03  0.2583172E+02 -0.2609356E+02  0.9301899E+01  0.1057200E+05              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3750000E+01 -0.4134897E-03  0.2210762E+02 -0.2458316E+02  0.1083682E+02  0.1057200E+05              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3900000E+01 -0.5085742E-03  0.1859911E+02 -0.2288877E+02  0.1175510E+02  0.1057200E+05              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4050000E+01 -0.5640748E-03  0.1533134E+02 -0.2108323E+02  0.1231873E+02  0.1057200E+05              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01 -0.5869464E-03  0.1232116E+02 -0.1921155E+02  0.1263699E+02  0.1057200E+05              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4350000E+01 -0.5835952E-03  0.9579586E+01 -0.1730619E+02  0.1276780E+02  0.1057200E+05              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+01 -0.5598562E-03  0.7113052E+01 -0.1539263E+02  0.1274627E+02  0.1057200E+05              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4650000E+01 -0.5209788E-03  0.4924225E+01 -0.1349199E+02  0.1259565E+02  0.1057200E+05              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01 -0.4716212E-03  0.3012514E+01 -0.1162239E+02  0.1233238E+02  0.1057200E+05              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4950000E+01 -0.4158523E-03  0.1374433E+01 -0.9799813E+01  0.1196861E+02  0.1057200E+05              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5100000E+01 -0.3571582E-03  0.3891645E-02 -0.8038645E+01  0.1151364E+02  0.1057200E+05              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5250000E+01 -0.2984558E-03 -0.1107598E+01 -0.6352014E+01  0.1097478E+02  0.1057200E+05              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01 -0.2421107E-03 -0.1970741E+01 -0.4752072E+01  0.1035778E+02  0.1057200E+05              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5550000E+01 -0.1899599E-03 -0.2598317E+01 -0.3250211E+01  0.9667030E+01  0.1057200E+05              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5700000E+01 -0.1433389E-03 -0.3005068E+01 -0.1857274E+01  0.8905467E+01  0.1057200E+05              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5850000E+01 -0.1031135E-03 -0.3207607E+01 -0.5838108E+00  0.8074045E+01  0.1057200E+05              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01 -0.6971478E-04 -0.3224385E+01  0.5595124E+00  0.7170263E+01  0.1057200E+05              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6150000E+01 -0.4317838E-04 -0.3075715E+01  0.1561097E+01  0.6184200E+01  0.1057200E+05              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6300000E+01 -0.2318790E-04 -0.2783972E+01  0.2406368E+01  0.5086086E+01  0.1057200E+05              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6450000E+01 -0.9122454E-05 -0.2374238E+01  0.3070652E+01  0.3771032E+01  0.1057200E+05              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01 -0.1100082E-06 -0.1876623E+01  0.3415471E+01  0.8265568E+00  0.1057200E+05              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6750000E+01  0.4908489E-05 -0.1358015E+01  0.3242085E+01 -0.3138377E+01  0.1057200E+05              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6900000E+01  0.7036772E-05 -0.9082860E+00  0.2738147E+01 -0.3580799E+01  0.1057200E+05              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7050000E+01  0.7231983E-05 -0.5379651E+00  0.2195351E+01 -0.3656477E+01  0.1057200E+05              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01  0.6282264E-05 -0.2492280E+00  0.1656330E+01 -0.3530467E+01  0.1057200E+05              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7350000E+01  0.4802121E-05 -0.3960812E-01  0.1146521E+01 -0.3266985E+01  0.1057200E+05              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7500000E+01  0.3237682E-05  0.9655515E-01  0.6839952E+00 -0.2900029E+01  0.1057200E+05              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7650000E+01  0.1878738E-05  0.1673445E+00  0.2827463E+00 -0.2449957E+01  0.1057200E+05              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01  0.8759468E-06  0.1827961E+00 -0.4549141E-01 -0.1926547E+01  0.1057200E+05              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7950000E+01  0.2621939E-06  0.1546670E+00 -0.2884845E+00 -0.1313361E+01  0.1057200E+05              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8100000E+01 -0.2238689E-07  0.9678976E-01 -0.3717685E+00  0.2029071E+00  0.1057200E+05              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8250000E+01 -0.1009736E-06  0.4335434E-01 -0.2865854E+00  0.9328673E+00  0.1057200E+05              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01 -0.8729091E-07  0.1085308E-01 -0.1549627E+00  0.8221020E+00  0.1057200E+05              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8550000E+01 -0.5050997E-07 -0.3164746E-02 -0.5693214E-01  0.4849721E+00  0.1057200E+05              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8700000E+01 -0.2046446E-07 -0.6266658E-02 -0.5533909E-02  0.2003376E+00  0.1057200E+05              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8850000E+01 -0.3756037E-08 -0.4852971E-02  0.1230343E-01  0.3749357E-01  0.1057200E+05              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.2623983E-08 -0.2589481E-02  0.1311210E-01 -0.2671137E-01  0.1057200E+05              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9150000E+01  0.3492905E-08 -0.9236911E-03  0.8388943E-02 -0.3626401E-01  0.1057200E+05              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9300000E+01  0.2395969E-08 -0.7266172E-04  0.3766166E-02 -0.2537301E-01  0.1057200E+05              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9450000E+01  0.1144389E-08  0.2075677E-03  0.9359813E-03 -0.1236278E-01  0.1057200E+05              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01  0.3345690E-09  0.2093695E-03 -0.2677898E-03 -0.3687497E-02  0.1057200E+05              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9750000E+01 -0.2965811E-10  0.1279352E-03 -0.5193366E-03  0.3335396E-03  0.1057200E+05              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9900000E+01 -0.1216053E-09  0.5384224E-04 -0.3896487E-03  0.1395632E-02  0.1057200E+05              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1005000E+02 -0.9896208E-10  0.1108220E-04 -0.1980359E-03  0.1159205E-02  0.1057200E+05              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02 -0.5273300E-10 -0.5609870E-05 -0.6380546E-04  0.6305344E-03  0.1057200E+05              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1035000E+02 -0.1844320E-10 -0.8107751E-05  0.3704496E-06  0.2251444E-03  0.1057200E+05              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1050000E+02 -0.1408822E-11 -0.5529529E-05  0.1857335E-04  0.1756089E-04  0.1057200E+05              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1065000E+02  0.3857257E-11 -0.2549127E-05  0.1620773E-04 -0.4910249E-04  0.1057200E+05              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02  0.3698123E-11 -0.6702754E-06  0.8918637E-05 -0.4808538E-04  0.1057200E+05              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1095000E+02  0.2112466E-11  0.1275109E-06  0.3207657E-05 -0.2806101E-04  0.1057200E+05              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1110000E+02  0.7981855E-12  0.2937616E-06  0.2905516E-06 -0.1083372E-04  0.1057200E+05              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1125000E+02  0.1091075E-12  0.2158785E-06 -0.6354868E-06 -0.1513457E-05  0.1057200E+05              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02 -0.1205243E-12  0.1036668E-06 -0.6208286E-06  0.1708899E-05  0.1057200E+05              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1155000E+02 -0.1295258E-12  0.2977305E-07 -0.3518381E-06  0.1877641E-05  0.1057200E+05              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1170000E+02 -0.7516242E-13 -0.1911821E-08 -0.1274500E-06  0.1114200E-05  0.1057200E+05              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1185000E+02 -0.2486789E-13 -0.8524744E-08 -0.1560595E-07  0.3770538E-06  0.1057200E+05              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02  0.7283750E-14 -0.6643072E-08  0.1245086E-07 -0.2963029E-08  0.1057200E+05              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1215000E+02  0.2529718E-13 -0.4819585E-08  0.1144717E-07 -0.1041953E-07  0.1057200E+05              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1230000E+02  0.3305326E-13 -0.3224384E-08  0.9632036E-08 -0.1378222E-07  0.1057200E+05              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1245000E+02  0.3394701E-13 -0.1935165E-08  0.7523807E-08 -0.1432751E-07  0.1057200E+05              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02  0.3072222E-13 -0.9658431E-09  0.5465042E-08 -0.1312269E-07  0.1057200E+05              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1275000E+02  0.2544185E-13 -0.2905488E-09  0.3656095E-08 -0.1099661E-07  0.1057200E+05              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1290000E+02  0.1954313E-13  0.1376929E-09  0.2190369E-08 -0.8546405E-08  0.1057200E+05              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1305000E+02  0.1393745E-13  0.3734647E-09  0.1086950E-08 -0.6165857E-08  0.1057200E+05              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02  0.9126598E-14  0.4700278E-09  0.3182128E-09 -0.4083970E-08  0.1057200E+05              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1335000E+02  0.5316092E-14  0.4741013E-09 -0.1685258E-09 -0.2405877E-08  0.1057200E+05              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1350000E+02  0.2514599E-14  0.4234372E-09 -0.4352770E-09 -0.1150806E-08  0.1057200E+05              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1365000E+02  0.6142917E-15  0.3463393E-09 -0.5429066E-09 -0.2842543E-09  0.1057200E+05              Line 10( 92) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.5489145E-15  0.2624034E-09 -0.5449662E-09  0.2567932E-09  0.1057200E+05              Line 10( 93) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1395000E+02 -0.1153657E-14  0.1839102E-09 -0.4847889E-09  0.5455702E-09  0.1057200E+05              Line 10( 94) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1410000E+02 -0.1366990E-14  0.1174576E-09 -0.3948656E-09  0.6534078E-09  0.1057200E+05              Line 10( 95) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1425000E+02 -0.1330343E-14  0.6555657E-10 -0.2976608E-09  0.6426555E-09  0.1057200E+05              Line 10( 96) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.1154174E-14  0.2803162E-10 -0.2072050E-09  0.5634216E-09  0.1057200E+05              Line 10( 97) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1455000E+02 -0.9183465E-15  0.3147865E-11 -0.1309757E-09  0.4529698E-09  0.1057200E+05              Line 10( 98) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1470000E+02 -0.6758193E-15 -0.1154809E-10 -0.7174435E-10  0.3367810E-09  0.1057200E+05              Line 10( 99) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1485000E+02 -0.4578696E-15 -0.1865173E-10 -0.2919839E-10  0.2304984E-09  0.1057200E+05              Line 10(100) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02 -0.2796156E-15 -0.2054533E-10 -0.1247173E-11  0.1421845E-09  0.1057200E+05              Line 10(101) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1515000E+02 -0.1450875E-15 -0.1921355E-10  0.1500528E-10  0.7451477E-10  0.1057200E+05              Line 10(102) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1530000E+02 -0.5145090E-16 -0.1618065E-10  0.2259534E-10  0.2668604E-10  0.1057200E+05              Line 10(103) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1545000E+02  0.7749023E-17 -0.1252665E-10  0.2429239E-10 -0.4058589E-11  0.1057200E+05              Line 10(104) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02  0.4028894E-16 -0.8947973E-11  0.2239002E-10 -0.2130640E-10  0.1057200E+05              Line 10(105) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1575000E+02  0.5378521E-16 -0.5837265E-11  0.1863824E-10 -0.2871727E-10  0.1057200E+05              Line 10(106) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1590000E+02  0.5485825E-16 -0.3365241E-11  0.1426676E-10 -0.2956915E-10  0.1057200E+05              Line 10(107) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1605000E+02  0.4876917E-16 -0.1554226E-11  0.1005895E-10 -0.2653506E-10  0.1057200E+05              Line 10(108) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02  0.3937228E-16 -0.3382656E-12  0.6447133E-11 -0.2162247E-10  0.1057200E+05              Line 10(109) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1635000E+02  0.2925548E-16  0.3916216E-12  0.3609301E-11 -0.1621529E-10  0.1057200E+05              Line 10(110) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1650000E+02  0.1997215E-16  0.7561647E-12  0.1555297E-11 -0.1117142E-10  0.1057200E+05              Line 10(111) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1665000E+02  0.1229814E-16  0.8683852E-12  0.1968284E-12 -0.6941499E-11  0.1057200E+05              Line 10(112) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02  0.6472277E-17  0.8233131E-12 -0.6002409E-12 -0.3686091E-11  0.1057200E+05              Line 10(113) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1695000E+02  0.2398643E-17  0.6942526E-12 -0.9800681E-12 -0.1378273E-11  0.1057200E+05              Line 10(114) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1710000E+02 -0.1974371E-18  0.5332945E-12 -0.1074855E-11  0.1144523E-12  0.1057200E+05              Line 10(115) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1725000E+02 -0.1658527E-17  0.3742306E-12 -0.9935308E-12  0.9698649E-12  0.1057200E+05              Line 10(116) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02 -0.2323155E-17  0.2365107E-12 -0.8180158E-12  0.1370336E-11  0.1057200E+05              Line 10(117) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1755000E+02 -0.2484426E-17  0.1293214E-12 -0.6043833E-12  0.1478097E-11  0.1057200E+05              Line 10(118) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1770000E+02 -0.2370467E-17  0.5522409E-13 -0.3868497E-12  0.1422352E-11  0.1057200E+05              Line 10(119) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1785000E+02 -0.2138977E-17  0.1305920E-13 -0.1830987E-12  0.1294327E-11  0.1057200E+05              Line 10(120) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02 -0.1879694E-17  0.0000000E+00  0.0000000E+00  0.1146989E-11  0.1057200E+05              Line 10(121) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.2000000E-01  0.0000000E+00  0.4700405E+02  0.0000000E+00  0.1057200E+05              Line 10(  1) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+00  0.1823687E-01  0.8108486E+01  0.4645989E+02 -0.7255437E+01  0.1057200E+05              Line 10(  2) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+00  0.1649100E-01  0.1604337E+02  0.4474558E+02 -0.1560207E+02  0.1057200E+05              Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+00  0.1477927E-01  0.2360672E+02  0.4180594E+02 -0.2359302E+02  0.1057200E+05              Line 10(  4) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.1311778E-01  0.3060908E+02  0.3771084E+02 -0.3100833E+02  0.1057200E+05              Line 10(  5) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7500000E+00  0.1152143E-01  0.3687467E+02  0.3261307E+02 -0.3696194E+02  0.1057200E+05              Line 10(  6) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+00  0.1000357E-01  0.4226153E+02  0.2681100E+02 -0.4039903E+02  0.1057200E+05              Line 10(  7) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1050000E+01  0.8575647E-02  0.4668544E+02  0.2049871E+02 -0.4376482E+02  0.1057200E+05              Line 10(  8) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.7247085E-02  0.5006503E+02  0.1389047E+02 -0.4434505E+02  0.1057200E+05              Line 10(  9) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1350000E+01  0.6025074E-02  0.5238293E+02  0.7010442E+01 -0.4738864E+02  0.1057200E+05              Line 10( 10) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+01  0.4914548E-02  0.5356769E+02 -0.2231706E+00 -0.4905952E+02  0.1057200E+05              Line 10( 11) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1650000E+01  0.3918028E-02  0.5358020E+02 -0.7199655E+01 -0.4396027E+02  0.1057200E+05              Line 10( 12) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.3035541E-02  0.5253520E+02 -0.1328330E+02 -0.3715502E+02  0.1057200E+05              Line 10( 13) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1950000E+01  0.2264862E-02  0.5058711E+02 -0.1832233E+02 -0.3003207E+02  0.1057200E+05              Line 10( 14) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+01  0.1601846E-02  0.4789871E+02 -0.2229032E+02 -0.2287437E+02  0.1057200E+05              Line 10( 15) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2250000E+01  0.1040772E-02  0.4463447E+02 -0.2520018E+02 -0.1592381E+02  0.1057200E+05              Line 10( 16) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.5746909E-03  0.4095495E+02 -0.2709789E+02 -0.9378955E+01  0.1057200E+05              Line 10( 17) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2550000E+01  0.1957730E-03  0.3701211E+02 -0.2805591E+02 -0.3394704E+01  0.1057200E+05              Line 10( 18) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2700000E+01 -0.1043734E-03  0.3294562E+02 -0.2816679E+02  0.1916295E+01  0.1057200E+05              Line 10( 19) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2850000E+01 -0.3344028E-03  0.2888017E+02 -0.2753701E+02  0.6480726E+01  0.1057200E+05              Line 10( 20) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01 -0.5029676E-03  0.2492367E+02 -0.2623637E+02  0.1086119E+02  0.1057200E+05              Line 10( 21) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3150000E+01 -0.6184883E-03  0.2117971E+02 -0.2453790E+02  0.1178503E+02  0.1057200E+05              Line 10( 22) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3300000E+01 -0.6889329E-03  0.1767388E+02 -0.2272612E+02  0.1237210E+02  0.1057200E+05              Line 10( 23) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3450000E+01 -0.7217629E-03  0.1442384E+02 -0.2084385E+02  0.1272485E+02  0.1057200E+05              Line 10( 24) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01 -0.7238952E-03  0.1144170E+02 -0.1892214E+02  0.1289798E+02  0.1057200E+05              Line 10( 25) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3750000E+01 -0.7016765E-03  0.8735150E+01 -0.1698543E+02  0.1292478E+02  0.1057200E+05              Line 10( 26) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3900000E+01 -0.6608671E-03  0.6308254E+01 -0.1505402E+02  0.1282733E+02  0.1057200E+05              Line 10( 27) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4050000E+01 -0.6066321E-03  0.4161917E+01 -0.1314538E+02  0.1262124E+02  0.1057200E+05              Line 10( 28) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01 -0.5435394E-03  0.2294244E+01 -0.1127493E+02  0.1231802E+02  0.1057200E+05              Line 10( 29) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4350000E+01 -0.4755640E-03  0.7007965E+00 -0.9456594E+01  0.1192651E+02  0.1057200E+05              Line 10( 30) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+01 -0.4060971E-03 -0.6251994E+00 -0.7703080E+01  0.1145367E+02  0.1057200E+05              Line 10( 31) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4650000E+01 -0.3379608E-03 -0.1692689E+01 -0.6026177E+01  0.1090503E+02  0.1057200E+05              Line 10( 32) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01 -0.2734270E-03 -0.2512655E+01 -0.4436929E+01  0.1028495E+02  0.1057200E+05              Line 10( 33) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4950000E+01 -0.2142407E-03 -0.3098000E+01 -0.2945806E+01  0.9596687E+01  0.1057200E+05              Line 10( 34) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5100000E+01 -0.1616479E-03 -0.3463464E+01 -0.1562889E+01  0.8842201E+01  0.1057200E+05              Line 10( 35) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5250000E+01 -0.1164262E-03 -0.3625555E+01 -0.2981101E+00  0.8021522E+01  0.1057200E+05              Line 10( 36) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01 -0.7892059E-04 -0.3602533E+01  0.8383441E+00  0.7131201E+01  0.1057200E+05              Line 10( 37) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5550000E+01 -0.4908215E-04 -0.3414459E+01  0.1835199E+01  0.6160197E+01  0.1057200E+05              Line 10( 38) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5700000E+01 -0.2651059E-04 -0.3083420E+01  0.2678000E+01  0.5077149E+01  0.1057200E+05              Line 10( 39) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5850000E+01 -0.1050135E-04 -0.2634207E+01  0.3341840E+01  0.3774052E+01  0.1057200E+05              Line 10( 40) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01 -0.9839426E-07 -0.2096715E+01  0.3676406E+01  0.6868282E+00  0.1057200E+05              Line 10( 41) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6150000E+01  0.5842196E-05 -0.1541092E+01  0.3489760E+01 -0.3175435E+01  0.1057200E+05              Line 10( 42) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6300000E+01  0.8502938E-05 -0.1054948E+01  0.2978436E+01 -0.3642222E+01  0.1057200E+05              Line 10( 43) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6450000E+01  0.8918474E-05 -0.6494065E+00  0.2424393E+01 -0.3745019E+01  0.1057200E+05              Line 10( 44) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01  0.7951901E-05 -0.3272991E+00  0.1869928E+01 -0.3647845E+01  0.1057200E+05              Line 10( 45) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6750000E+01  0.6288750E-05 -0.8685025E-01  0.1340272E+01 -0.3414231E+01  0.1057200E+05              Line 10( 46) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6900000E+01  0.4440759E-05  0.7688931E-01  0.8533810E+00 -0.3077656E+01  0.1057200E+05              Line 10( 47) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7050000E+01  0.2756408E-05  0.1712834E+00  0.4231815E+00 -0.2658337E+01  0.1057200E+05              Line 10( 48) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01  0.1436594E-05  0.2056463E+00  0.6123937E-01 -0.2167557E+01  0.1057200E+05              Line 10( 49) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7350000E+01  0.5544487E-06  0.1909764E+00 -0.2214567E+00 -0.1601724E+01  0.1057200E+05              Line 10( 50) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7500000E+01  0.7875181E-07  0.1400239E+00 -0.3912132E+00 -0.6616960E+00  0.1057200E+05              Line 10( 51) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7650000E+01 -0.9893728E-07  0.7400449E-01 -0.3773074E+00  0.8471072E+00  0.1057200E+05              Line 10( 52) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01 -0.1191253E-06  0.2695045E-01 -0.2399144E+00  0.9847988E+00  0.1057200E+05              Line 10( 53) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7950000E+01 -0.8195571E-07  0.2019974E-02 -0.1113945E+00  0.7288006E+00  0.1057200E+05              Line 10( 54) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8100000E+01 -0.4048707E-07 -0.6515071E-02 -0.2921236E-01  0.3669609E+00  0.1057200E+05              Line 10( 55) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8250000E+01 -0.1288420E-07 -0.6785177E-02  0.7237225E-02  0.1190336E+00  0.1057200E+05              Line 10( 56) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01  0.2780159E-09 -0.4368363E-02  0.1596837E-01 -0.2618342E-02  0.1057200E+05              Line 10( 57) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8550000E+01  0.4143209E-08 -0.2004883E-02  0.1278841E-01 -0.3978107E-01  0.1057200E+05              Line 10( 58) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8700000E+01  0.3741484E-08 -0.5339168E-03  0.7057776E-02 -0.3662741E-01  0.1057200E+05              Line 10( 59) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8850000E+01  0.2203444E-08  0.1136141E-03  0.2661077E-02 -0.2199525E-01  0.1057200E+05              Line 10( 60) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.9072041E-09  0.2661068E-03  0.3188027E-03 -0.9235069E-02  0.1057200E+05              Line 10( 61) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9150000E+01  0.1773096E-09  0.2104706E-03 -0.5118922E-03 -0.1840863E-02  0.1057200E+05              Line 10( 62) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9300000E+01 -0.1046481E-09  0.1131462E-03 -0.5668411E-03  0.1108211E-02  0.1057200E+05              Line 10( 63) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9450000E+01 -0.1458009E-09  0.4061212E-04 -0.3655943E-03  0.1575080E-02  0.1057200E+05              Line 10( 64) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01 -0.1005204E-09  0.3465458E-05 -0.1643709E-03  0.1107899E-02  0.1057200E+05              Line 10( 65) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9750000E+01 -0.4786445E-10 -0.8757905E-05 -0.4090666E-04  0.5382908E-03  0.1057200E+05              Line 10( 66) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9900000E+01 -0.1384765E-10 -0.8858543E-05  0.1138458E-04  0.1589258E-03  0.1057200E+05              Line 10( 67) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1005000E+02  0.1315829E-11 -0.5372038E-05  0.2214803E-04 -0.1541314E-04  0.1057200E+05              Line 10( 68) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02  0.5046200E-11 -0.2225469E-05  0.1646670E-04 -0.6033798E-04  0.1057200E+05              Line 10( 69) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1035000E+02  0.4040187E-11 -0.4336629E-06  0.8242322E-05 -0.4932039E-04  0.1057200E+05              Line 10( 70) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1050000E+02  0.2111225E-11  0.2489885E-06  0.2569570E-05 -0.2631630E-04  0.1057200E+05              Line 10( 71) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1065000E+02  0.7121765E-12  0.3392050E-06 -0.8409778E-07 -0.9065935E-05  0.1057200E+05              Line 10( 72) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02  0.3504538E-13  0.2250049E-06 -0.7982191E-06 -0.4556827E-06  0.1057200E+05              Line 10( 73) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1095000E+02 -0.1632162E-12  0.1002645E-06 -0.6697887E-06  0.2168088E-05  0.1057200E+05              Line 10( 74) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1110000E+02 -0.1480884E-12  0.2417813E-07 -0.3564325E-06  0.2009995E-05  0.1057200E+05              Line 10( 75) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1125000E+02 -0.8150329E-13 -0.6714244E-08 -0.1208914E-06  0.1130552E-05  0.1057200E+05              Line 10( 76) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02 -0.2920781E-13 -0.1216062E-07 -0.5039934E-08  0.4141339E-06  0.1057200E+05              Line 10( 77) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1155000E+02 -0.2793332E-14 -0.8273450E-08  0.2905707E-07  0.4049288E-07  0.1057200E+05              Line 10( 78) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1170000E+02  0.6013071E-14 -0.3464627E-08  0.2540875E-07 -0.8913717E-07  0.1057200E+05              Line 10( 79) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1185000E+02  0.7445835E-14 -0.6569671E-09  0.1025628E-07 -0.1128958E-06  0.1057200E+05              Line 10( 80) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02  0.7480399E-14 -0.3886234E-09  0.1560869E-08 -0.3043026E-08  0.1057200E+05              Line 10( 81) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1215000E+02  0.6687871E-14 -0.1882515E-09  0.1126045E-08 -0.2754634E-08  0.1057200E+05              Line 10( 82) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1230000E+02  0.5494694E-14 -0.4961852E-10  0.7476130E-09 -0.2291123E-08  0.1057200E+05              Line 10( 83) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1245000E+02  0.4195916E-14  0.3752757E-10  0.4429608E-09 -0.1770907E-08  0.1057200E+05              Line 10( 84) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02  0.2977006E-14  0.8478033E-10  0.2147729E-09 -0.1271598E-08  0.1057200E+05              Line 10( 85) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1275000E+02  0.1938531E-14  0.1033139E-09  0.5656188E-10 -0.8378816E-09  0.1057200E+05              Line 10( 86) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1290000E+02  0.1119935E-14  0.1028631E-09 -0.4301116E-10 -0.4897589E-09  0.1057200E+05              Line 10( 87) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1305000E+02  0.5202593E-15  0.9126148E-10 -0.9700508E-10 -0.2301601E-09  0.1057200E+05              Line 10( 88) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02  0.1148119E-15  0.7436468E-10 -0.1181203E-09 -0.5137601E-10  0.1057200E+05              Line 10( 89) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1335000E+02 -0.1323680E-15  0.5621697E-10 -0.1174806E-09  0.5990513E-10  0.1057200E+05              Line 10( 90) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1350000E+02 -0.2599034E-15  0.3934533E-10 -0.1040669E-09  0.1189448E-09  0.1057200E+05              Line 10( 91) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1365000E+02 -0.3037015E-15  0.2509971E-10 -0.8460601E-10  0.1405333E-09  0.1057200E+05              Line 10( 92) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02 -0.2940808E-15  0.1398403E-10 -0.6374775E-10  0.1375769E-09  0.1057200E+05              Line 10( 93) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1395000E+02 -0.2546985E-15  0.5945981E-11 -0.4439587E-10  0.1204482E-09  0.1057200E+05              Line 10( 94) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1410000E+02 -0.2026615E-15  0.6104211E-12 -0.2809699E-10  0.9687017E-10  0.1057200E+05              Line 10( 95) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1425000E+02 -0.1493254E-15 -0.2546340E-11 -0.1542158E-10  0.7213536E-10  0.1057200E+05              Line 10( 96) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02 -0.1014086E-15 -0.4076803E-11 -0.6298654E-11  0.4950360E-10  0.1057200E+05              Line 10( 97) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1455000E+02 -0.6216823E-16 -0.4488230E-11 -0.2860711E-12  0.3066417E-10  0.1057200E+05              Line 10( 98) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1470000E+02 -0.3248005E-16 -0.4203982E-11  0.3227675E-11  0.1618578E-10  0.1057200E+05              Line 10( 99) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1485000E+02 -0.1173905E-16 -0.3550185E-11  0.4884830E-11  0.5909612E-11  0.1057200E+05              Line 10(100) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02  0.1446228E-17 -0.2758889E-11  0.5272895E-11 -0.7354067E-12  0.1057200E+05              Line 10(101) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1515000E+02  0.8759860E-17 -0.1980616E-11  0.4880320E-11 -0.4498933E-11  0.1057200E+05              Line 10(102) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1530000E+02  0.1185822E-16 -0.1301040E-11  0.4081612E-11 -0.6150504E-11  0.1057200E+05              Line 10(103) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1545000E+02  0.1218763E-16 -0.7581888E-12  0.3141575E-11 -0.6383330E-11  0.1057200E+05              Line 10(104) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02  0.1090341E-16 -0.3579945E-12  0.2230363E-11 -0.5766157E-11  0.1057200E+05              Line 10(105) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1575000E+02  0.8857280E-17 -0.8708165E-13  0.1443217E-11 -0.4729123E-11  0.1057200E+05              Line 10(106) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1590000E+02  0.6625821E-17  0.7753715E-13  0.8206791E-12 -0.3571384E-11  0.1057200E+05              Line 10(107) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1605000E+02  0.4559381E-17  0.1617008E-12  0.3667701E-12 -0.2480736E-11  0.1057200E+05              Line 10(108) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02  0.2837083E-17  0.1898414E-12  0.6385967E-13 -0.1558069E-11  0.1057200E+05              Line 10(109) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1635000E+02  0.1518817E-17  0.1826830E-12 -0.1161326E-12 -0.8418273E-12  0.1057200E+05              Line 10(110) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1650000E+02  0.5893496E-18  0.1563503E-12 -0.2039936E-12 -0.3296527E-12  0.1057200E+05              Line 10(111) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1665000E+02  0.0000000E+00  0.1224007E-12 -0.2284058E-12  0.4156261E-14  0.1057200E+05              Line 10(112) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02 -0.3435759E-18  0.8838830E-13 -0.2134186E-12  0.1956733E-12  0.1057200E+05              Line 10(113) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1695000E+02 -0.4916746E-18  0.5866570E-13 -0.1775542E-12  0.2825187E-12  0.1057200E+05              Line 10(114) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1710000E+02 -0.5149173E-18  0.3522485E-13 -0.1339783E-12  0.2984924E-12  0.1057200E+05              Line 10(115) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1725000E+02 -0.4631923E-18  0.1845510E-13 -0.9127667E-13  0.2708633E-12  0.1057200E+05              Line 10(116) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02 -0.3721899E-18  0.7756213E-14 -0.5449643E-13  0.2195399E-12  0.1057200E+05              Line 10(117) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1755000E+02 -0.2646802E-18  0.1987067E-14 -0.2622067E-13  0.1574702E-12  0.1057200E+05              Line 10(118) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1770000E+02 -0.1529416E-18 -0.2415367E-15 -0.7527689E-14  0.9176955E-13  0.1057200E+05              Line 10(119) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1785000E+02 -0.4171701E-19 -0.4050173E-15  0.1248297E-14  0.2524359E-13  0.1057200E+05              Line 10(120) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.6864560E-19  0.0000000E+00  0.0000000E+00 -0.4188754E-13  0.1057200E+05              Line 10(121) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.1281193E+03  0.2000000E-01 -0.1532565E+03  0.1281193E+03  0.0000000E+00                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
  0.4700405E+02  0.2000000E-01  0.5358020E+02  0.4700405E+02 -0.1175421E-01                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
