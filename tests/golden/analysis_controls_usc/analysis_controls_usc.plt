    3    1    1                                                                                         Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3a : Number of axial thrusts for conventional analysis
  121            0.8000000E+02  0.1904684E+04                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1, Thrust 1
  0.1789783E+02  0.1431826E+08  0.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.3579535E+02  0.1431814E+08  0.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.5369224E+02  0.1431793E+08  0.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.7158820E+02  0.1431764E+08  0.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.8948291E+02  0.1431727E+08  0.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.1073761E+03  0.1431681E+08  0.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.1252673E+03  0.1431627E+08  0.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.1431564E+03  0.1431564E+08  0.1000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.1610430E+03  0.1431494E+08  0.1125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.1789268E+03  0.1431415E+08  0.1250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.1968075E+03  0.1431327E+08  0.1375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.2146848E+03  0.1431232E+08  0.1500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.2325583E+03  0.1431128E+08  0.1625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.2504277E+03  0.1431015E+08  0.1750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.2682928E+03  0.1430895E+08  0.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.2861532E+03  0.1430766E+08  0.2000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.3040086E+03  0.1430629E+08  0.2125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.3218587E+03  0.1430483E+08  0.2250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.3397031E+03  0.1430329E+08  0.2375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.3575417E+03  0.1430167E+08  0.2500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.3753739E+03  0.1429996E+08  0.2625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.3931997E+03  0.1429817E+08  0.2750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.4110185E+03  0.1429630E+08  0.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.4288302E+03  0.1429434E+08  0.3000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.4466343E+03  0.1429230E+08  0.3125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.4644307E+03  0.1429017E+08  0.3250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.4822189E+03  0.1428797E+08  0.3375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.4999986E+03  0.1428568E+08  0.3500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.5177696E+03  0.1428330E+08  0.3625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.5355316E+03  0.1428084E+08  0.3750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.5532841E+03  0.1427830E+08  0.3875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.5710269E+03  0.1427567E+08  0.4000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.5887597E+03  0.1427296E+08  0.4125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.6064821E+03  0.1427017E+08  0.4250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.6241939E+03  0.1426729E+08  0.4375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.6418947E+03  0.1426433E+08  0.4500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.6595842E+03  0.1426128E+08  0.4625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.6772621E+03  0.1425815E+08  0.4750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.6949280E+03  0.1425493E+08  0.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.7302107E+03  0.1424801E+08  0.5125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.7654033E+03  0.1424006E+08  0.5375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.8004807E+03  0.1423077E+08  0.5625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.8160571E+03  0.1389033E+08  0.5875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.8418212E+03  0.1374402E+08  0.6125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.8661649E+03  0.1358690E+08  0.6375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.8890539E+03  0.1341968E+08  0.6625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.9108613E+03  0.1324889E+08  0.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.9314506E+03  0.1307299E+08  0.7125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.9510980E+03  0.1289624E+08  0.7375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.9698640E+03  0.1271953E+08  0.7625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.9877642E+03  0.1254304E+08  0.7875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.1004859E+04  0.1236750E+08  0.8125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.1021287E+04  0.1219447E+08  0.8375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.1037129E+04  0.1202468E+08  0.8625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.1052428E+04  0.1185835E+08  0.8875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.1067207E+04  0.1169542E+08  0.9125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.1081479E+04  0.1153578E+08  0.9375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.1095212E+04  0.1137883E+08  0.9625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.1108482E+04  0.1122513E+08  0.9875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.1121348E+04  0.1107504E+08  0.1012500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.1133851E+04  0.1092868E+08  0.1037500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.1145998E+04  0.1078587E+08  0.1062500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.1157695E+04  0.1064547E+08  0.1087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.1169122E+04  0.1050896E+08  0.1112500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.1180297E+04  0.1037624E+08  0.1137500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.1191045E+04  0.1024555E+08  0.1162500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.1201611E+04  0.1011883E+08  0.1187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.1211886E+04  0.9994937E+07  0.1212500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.1221892E+04  0.9873878E+07  0.1237500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.1231732E+04  0.9756290E+07  0.1262500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.1241243E+04  0.9640724E+07  0.1287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.1250665E+04  0.9528873E+07  0.1312500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.1259744E+04  0.9418649E+07  0.1337500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.1268765E+04  0.9312038E+07  0.1362500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.1277473E+04  0.9207016E+07  0.1387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.1286111E+04  0.9105211E+07  0.1412500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.1294506E+04  0.9005256E+07  0.1437500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.1302777E+04  0.8907877E+07  0.1462500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.1310916E+04  0.8812878E+07  0.1487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.1341979E+04  0.8453411E+07  0.1587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.1371187E+04  0.8125553E+07  0.1687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.1398640E+04  0.7824559E+07  0.1787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.1424660E+04  0.7547867E+07  0.1887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.1449391E+04  0.7292534E+07  0.1987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.1472972E+04  0.7056152E+07  0.2087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.1495532E+04  0.6836718E+07  0.2187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.1517195E+04  0.6632545E+07  0.2287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.1538074E+04  0.6442196E+07  0.2387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.1558087E+04  0.6263667E+07  0.2487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.1577422E+04  0.6096319E+07  0.2587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.1596231E+04  0.5939463E+07  0.2687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.1614262E+04  0.5791076E+07  0.2787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.1631871E+04  0.5651502E+07  0.2887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.1648842E+04  0.5519136E+07  0.2987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.1665425E+04  0.5394090E+07  0.3087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.1681385E+04  0.5274933E+07  0.3187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.1697026E+04  0.5162055E+07  0.3287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.1712087E+04  0.5054131E+07  0.3387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.1726756E+04  0.4951273E+07  0.3487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.1741091E+04  0.4853216E+07  0.3587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.1754844E+04  0.4758900E+07  0.3687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.1768239E+04  0.4668617E+07  0.3787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.1781108E+04  0.4581629E+07  0.3887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.1793407E+04  0.4497572E+07  0.3987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.1805128E+04  0.4416216E+07  0.4087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.1816423E+04  0.4337726E+07  0.4187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.1827256E+04  0.4261822E+07  0.4287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.1837684E+04  0.4188454E+07  0.4387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.1847714E+04  0.4117469E+07  0.4487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.1857302E+04  0.4048616E+07  0.4587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.1866530E+04  0.3981931E+07  0.4687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.1875473E+04  0.3917438E+07  0.4787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.1884039E+04  0.3854811E+07  0.4887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.1892337E+04  0.3794159E+07  0.4987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.1900333E+04  0.3735298E+07  0.5087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.1908041E+04  0.3678152E+07  0.5187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.1915501E+04  0.3622696E+07  0.5287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.1922661E+04  0.3568745E+07  0.5387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.1929592E+04  0.3516341E+07  0.5487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.1966328E+04  0.3230108E+07  0.6087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.1966328E+04  0.2940304E+07  0.6687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
    2                                                                                                   Line 6 : number of output p-y curves
  0.4800000E+02   17                                                                                    Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.1659259E-02  0.8898520E+01                                                                          Line 8(2): y(in), p(lb/in), for soft clay
  0.1327407E-01  0.1779704E+02                                                                          Line 8(3): y(in), p(lb/in), for soft clay
  0.4480000E-01  0.2669556E+02                                                                          Line 8(4): y(in), p(lb/in), for soft clay
  0.1061926E+00  0.3559408E+02                                                                          Line 8(5): y(in), p(lb/in), for soft clay
  0.2074074E+00  0.4449260E+02                                                                          Line 8(6): y(in), p(lb/in), for soft clay
  0.3584000E+00  0.5339112E+02                                                                          Line 8(7): y(in), p(lb/in), for soft clay
  0.5691259E+00  0.6228964E+02                                                                          Line 8(8): y(in), p(lb/in), for soft clay
  0.8495407E+00  0.7118816E+02                                                                          Line 8(9): y(in), p(lb/in), for soft clay
  0.1209600E+01  0.8008668E+02                                                                          Line 8(10): y(in), p(lb/in), for soft clay
  0.1659259E+01  0.8898520E+02                                                                          Line 8(11): y(in), p(lb/in), for soft clay
  0.2208474E+01  0.9788372E+02                                                                          Line 8(12): y(in), p(lb/in), for soft clay
  0.2867200E+01  0.1067822E+03                                                                          Line 8(13): y(in), p(lb/in), for soft clay
  0.3645393E+01  0.1156808E+03                                                                          Line 8(14): y(in), p(lb/in), for soft clay
  0.4553007E+01  0.1245793E+03                                                                          Line 8(15): y(in), p(lb/in), for soft clay
  0.5600000E+01  0.1334778E+03                                                                          Line 8(16): y(in), p(lb/in), for soft clay
  0.5950000E+01  0.1334778E+03                                                                          Line 8(17): y(in), p(lb/in), for soft clay
  0.2400000E+03   17                                                                                    Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for sand
  0.2348783E-01  0.2705797E+03                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.4256469E-01  0.3884051E+03                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.6164155E-01  0.4864811E+03                                                                          Line 8(4): y(in), p(lb/in), for sand
  0.8071842E-01  0.5731420E+03                                                                          Line 8(5): y(in), p(lb/in), for sand
  0.9979528E-01  0.6520513E+03                                                                          Line 8(6): y(in), p(lb/in), for sand
  0.1188721E+00  0.7252230E+03                                                                          Line 8(7): y(in), p(lb/in), for sand
  0.1379490E+00  0.7939109E+03                                                                          Line 8(8): y(in), p(lb/in), for sand
  0.1570259E+00  0.8589608E+03                                                                          Line 8(9): y(in), p(lb/in), for sand
  0.1761027E+00  0.9209767E+03                                                                          Line 8(10): y(in), p(lb/in), for sand
  0.1951796E+00  0.9804083E+03                                                                          Line 8(11): y(in), p(lb/in), for sand
  0.2142565E+00  0.1037602E+04                                                                          Line 8(12): y(in), p(lb/in), for sand
  0.2333333E+00  0.1092830E+04                                                                          Line 8(13): y(in), p(lb/in), for sand
  0.3791667E+00  0.1508106E+04                                                                          Line 8(14): y(in), p(lb/in), for sand
  0.5250000E+00  0.1923381E+04                                                                          Line 8(15): y(in), p(lb/in), for sand
  0.6300000E+00  0.1923381E+04                                                                          Line 8(16): y(in), p(lb/in), for sand
  0.7350000E+00  0.1923381E+04                                                                          Line 8(17): y(in), p(lb/in), for sand
    2  101    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.1598720E+01 -0.8831370E-07  0.1000000E+05 -0.3900342E+02  0.1431826E+11              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.1529100E+01  0.6486750E+05  0.9754916E+04 -0.4269122E+02  0.1431826E+11              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.1459644E+01  0.1281851E+06  0.9487968E+04 -0.4629133E+02  0.1431615E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.1390510E+01  0.1898104E+06  0.9199717E+04 -0.4979247E+02  0.1431360E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.1321853E+01  0.2496049E+06  0.8890791E+04 -0.5318301E+02  0.1431020E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.1253824E+01  0.3074347E+06  0.8561888E+04 -0.5645105E+02  0.1430599E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.1186569E+01  0.3631703E+06  0.8213782E+04 -0.5958434E+02  0.1430111E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.1120228E+01  0.4166878E+06  0.7847318E+04 -0.6257028E+02  0.1429566E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.1054937E+01  0.4678687E+06  0.7463420E+04 -0.6539592E+02  0.1428973E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.9908239E+00  0.5166012E+06  0.7063088E+04 -0.6804793E+02  0.1428345E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.9280130E+00  0.5627797E+06  0.6647407E+04 -0.7051257E+02  0.1427687E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.8666212E+00  0.6063062E+06  0.6217542E+04 -0.7277569E+02  0.1427019E+11              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.8067590E+00  0.6470905E+06  0.5774747E+04 -0.7482265E+02  0.1426342E+11              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.7485300E+00  0.6850505E+06  0.5320364E+04 -0.7663839E+02  0.1425671E+11              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.6920308E+00  0.7201131E+06  0.4855827E+04 -0.7820729E+02  0.1424992E+11              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.6373509E+00  0.7522148E+06  0.4382665E+04 -0.7951324E+02  0.1424295E+11              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.5845722E+00  0.7813018E+06  0.3902507E+04 -0.8053960E+02  0.1423574E+11              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.5337694E+00  0.8073314E+06  0.3417080E+04 -0.8126919E+02  0.1407764E+11              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.4850311E+00  0.8302701E+06  0.2928213E+04 -0.8168669E+02  0.1380812E+11              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.4384574E+00  0.8500949E+06  0.2440410E+04 -0.8091431E+02  0.1368921E+11              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.3941193E+00  0.8668279E+06  0.1963180E+04 -0.7816208E+02  0.1358189E+11              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.3520788E+00  0.8805633E+06  0.1500672E+04 -0.7600731E+02  0.1348024E+11              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.3123899E+00  0.8913743E+06  0.1051008E+04 -0.7388092E+02  0.1340092E+11              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.2750956E+00  0.8993341E+06  0.6138664E+03 -0.7183280E+02  0.1333762E+11              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.2402288E+00  0.9045136E+06  0.1885912E+03 -0.6992559E+02  0.1329734E+11              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.2078107E+00  0.9069800E+06 -0.2258908E+03 -0.6823509E+02  0.1327841E+11              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.1778516E+00  0.9067931E+06 -0.6311424E+03 -0.6684879E+02  0.1327984E+11              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.1503507E+00  0.9040031E+06 -0.1029272E+04 -0.6586111E+02  0.1330129E+11              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.1252965E+00  0.8986463E+06 -0.1422949E+04 -0.6536437E+02  0.1334304E+11              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.1026668E+00  0.8907424E+06 -0.1815350E+04 -0.6543624E+02  0.1340604E+11              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.8242916E-01  0.8802914E+06 -0.2210039E+04 -0.6612681E+02  0.1348222E+11              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.6454203E-01  0.8672719E+06 -0.3577902E+04 -0.3898274E+03  0.1357856E+11              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.4895424E-01  0.8400346E+06 -0.5823746E+04 -0.3587873E+03  0.1375380E+11              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.3556521E-01  0.7997051E+06 -0.7862258E+04 -0.3207166E+03  0.1423096E+11              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03  0.2419919E-01  0.7476679E+06 -0.9510227E+04 -0.2286064E+03  0.1424398E+11              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03  0.1472281E-01  0.6872498E+06 -0.1062692E+05 -0.1436248E+03  0.1425631E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.6981874E-02  0.6215223E+06 -0.1126862E+05 -0.7027538E+02  0.1426771E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03  0.8091497E-03  0.5531394E+06 -0.1150464E+05 -0.8396786E+01  0.1427832E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03 -0.3968941E-02  0.4843427E+06 -0.1140253E+05  0.4243168E+02  0.1428768E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03 -0.7526656E-02  0.4169759E+06 -0.1102672E+05  0.8284074E+02  0.1429562E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03 -0.1003432E-01  0.3525073E+06 -0.1043732E+05  0.1136230E+03  0.1430211E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03 -0.1165469E-01  0.2920582E+06 -0.9689552E+04  0.1356343E+03  0.1430719E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.1254017E-01  0.2364332E+06 -0.8833234E+04  0.1498053E+03  0.1431102E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03 -0.1283089E-01  0.1861535E+06 -0.7912071E+04  0.1572488E+03  0.1431377E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03 -0.1265343E-01  0.1414974E+06 -0.6963312E+04  0.1590043E+03  0.1431569E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03 -0.1212014E-01  0.1025369E+06 -0.6018054E+04  0.1560817E+03  0.1431692E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03 -0.1132902E-01  0.6917476E+05 -0.5101492E+04  0.1494391E+03  0.1431767E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03 -0.1036397E-01  0.4117850E+05 -0.4233281E+04  0.1399647E+03  0.1431806E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.9295382E-02  0.1821269E+05 -0.3427995E+04  0.1284640E+03  0.1431826E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03 -0.8181004E-02 -0.1320738E+03 -0.2695647E+04  0.1156519E+03  0.1431826E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03 -0.7066958E-02 -0.1431335E+05 -0.2042249E+04  0.1021475E+03  0.1431826E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03 -0.5988900E-02 -0.2481443E+05 -0.1470385E+04  0.8847399E+02  0.1431819E+11              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03 -0.4973232E-02 -0.3212546E+05 -0.9797812E+03  0.7506060E+02  0.1431815E+11              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03 -0.4038338E-02 -0.3672785E+05 -0.5678585E+03  0.6224697E+02  0.1431812E+11              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03 -0.3195787E-02 -0.3908196E+05 -0.2302483E+03  0.5028975E+02  0.1431809E+11              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03 -0.2451501E-02 -0.3961778E+05  0.3873189E+02  0.3937032E+02  0.1431808E+11              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03 -0.1806826E-02 -0.3872830E+05  0.2456534E+03  0.2960350E+02  0.1431809E+11              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03 -0.1259525E-02 -0.3676530E+05  0.3976039E+03  0.2104667E+02  0.1431812E+11              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03 -0.8046632E-03 -0.3403722E+05  0.5018708E+03  0.1370898E+02  0.1431814E+11              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03 -0.4353809E-03 -0.3080878E+05  0.5656789E+03  0.7560383E+01  0.1431816E+11              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.1435608E-03 -0.2730196E+05  0.5959806E+03  0.2540197E+01  0.1431818E+11              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03  0.7961429E-04 -0.2369821E+05  0.5992962E+03 -0.1435018E+01  0.1431820E+11              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03  0.2432054E-03 -0.2014135E+05  0.5815981E+03 -0.4464324E+01  0.1431824E+11              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03  0.3561556E-03 -0.1674116E+05  0.5482367E+03 -0.6656162E+01  0.1431826E+11              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03  0.4270140E-03 -0.1357722E+05  0.5038992E+03 -0.8123005E+01  0.1431826E+11              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03  0.4637356E-03 -0.1070297E+05  0.4525994E+03 -0.8976930E+01  0.1431826E+11              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03  0.4735470E-03 -0.8149745E+04  0.3976904E+03 -0.9326074E+01  0.1431826E+11              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03  0.4628678E-03 -0.5930618E+04  0.3418964E+03 -0.9271919E+01  0.1431826E+11              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03  0.4372773E-03 -0.4044087E+04  0.2873586E+03 -0.8907344E+01  0.1431826E+11              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03  0.4015190E-03 -0.2477407E+04  0.2356905E+03 -0.8315346E+01  0.1431826E+11              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03  0.3595317E-03 -0.1209581E+04  0.1880394E+03 -0.7568357E+01  0.1431826E+11              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03  0.3145033E-03 -0.2139728E+03  0.1451502E+03 -0.6728053E+01  0.1431826E+11              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03  0.2689368E-03  0.5394687E+03  0.1074293E+03 -0.5845566E+01  0.1431826E+11              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03  0.2247267E-03  0.1082361E+04  0.7500660E+02 -0.4962012E+01  0.1431826E+11              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03  0.1832380E-03  0.1446404E+04  0.4779283E+02 -0.4109246E+01  0.1431826E+11              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03  0.1453859E-03  0.1662223E+04  0.2553272E+02 -0.3310790E+01  0.1431826E+11              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03  0.1117131E-03  0.1758518E+04  0.7851827E+01 -0.2582839E+01  0.1431826E+11              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03  0.8246173E-04  0.1761478E+04 -0.5702649E+01 -0.1935319E+01  0.1431826E+11              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03  0.5763917E-04  0.1694413E+04 -0.1562741E+02 -0.1372935E+01  0.1431826E+11              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03  0.3707681E-04  0.1577580E+04 -0.2243475E+02 -0.8961775E+00  0.1431826E+11              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03  0.2048092E-04  0.1428168E+04 -0.2663007E+02 -0.5022608E+00  0.1431826E+11              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03  0.7475831E-05  0.1260387E+04 -0.2869478E+02 -0.1859765E+00  0.1431826E+11              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03 -0.2360300E-05  0.1085658E+04 -0.2907404E+02  0.5955479E-01  0.1431826E+11              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03 -0.9466793E-05  0.9128544E+03 -0.2816867E+02  0.2422351E+00  0.1431826E+11              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03 -0.1427812E-04  0.7485874E+03 -0.2633063E+02  0.3704464E+00  0.1431826E+11              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03 -0.1720730E-04  0.5975060E+03 -0.2386146E+02  0.4526100E+00  0.1431826E+11              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03 -0.1863418E-04  0.4625984E+03 -0.2101311E+02  0.4968407E+00  0.1431826E+11              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03 -0.1889797E-04  0.3454840E+03 -0.1799052E+02  0.5106898E+00  0.1431826E+11              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03 -0.1829312E-04  0.2466849E+03 -0.1495556E+02  0.5009634E+00  0.1431826E+11              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03 -0.1706803E-04  0.1658709E+03 -0.1203184E+02  0.4736094E+00  0.1431826E+11              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03 -0.1542590E-04  0.1020735E+03 -0.9310030E+01  0.4336604E+00  0.1431826E+11              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03 -0.1352713E-04  0.5386726E+02 -0.6853381E+01  0.3852228E+00  0.1431826E+11              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03 -0.1149292E-04  0.1951825E+02 -0.4703197E+01  0.3315050E+00  0.1431826E+11              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03 -0.9409637E-05 -0.2900503E+01 -0.2884062E+01  0.2748736E+00  0.1431826E+11              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03 -0.7333647E-05 -0.1542323E+02 -0.1408637E+01  0.2169346E+00  0.1431826E+11              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03 -0.5296435E-05 -0.2013320E+02 -0.2819375E+00  0.1586319E+00  0.1431826E+11              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03 -0.3309844E-05 -0.1912838E+02  0.4950398E+00  0.1003605E+00  0.1431826E+11              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03 -0.1371346E-05 -0.1450673E+02  0.9223982E+00  0.4209228E-01  0.1431826E+11              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03  0.5306773E-06 -0.8366845E+01  0.9992145E+00 -0.1648686E-01  0.1431826E+11              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03  0.2411664E-05 -0.2818801E+01  0.7222697E+00 -0.7582807E-01  0.1431826E+11              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03  0.4285564E-05  0.0000000E+00  0.8571121E-01 -0.1363581E+00  0.1431826E+11              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.4032393E+01  0.6181959E-05  0.1500000E+05 -0.5756549E+02  0.1431826E+11              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.3861753E+01  0.1026150E+06  0.1463790E+05 -0.6313298E+02  0.1431826E+11              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.3691371E+01  0.2029366E+06  0.1424269E+05 -0.6860446E+02  0.1431293E+11              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.3521500E+01  0.3007476E+06  0.1381498E+05 -0.7396516E+02  0.1430652E+11              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.3352385E+01  0.3958353E+06  0.1335549E+05 -0.7919950E+02  0.1429788E+11              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.3184267E+01  0.4879920E+06  0.1286502E+05 -0.8429098E+02  0.1428720E+11              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.3017379E+01  0.5770160E+06  0.1234448E+05 -0.8922201E+02  0.1427474E+11              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.2851945E+01  0.6627115E+06  0.1179489E+05 -0.9397382E+02  0.1426071E+11              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.2688185E+01  0.7448901E+06  0.1121739E+05 -0.9852619E+02  0.1424460E+11              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.2526308E+01  0.8233712E+06  0.1061324E+05 -0.1028572E+03  0.1384755E+11              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.2366571E+01  0.8979782E+06  0.9983837E+04 -0.1069441E+03  0.1334826E+11              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.2209255E+01  0.9685415E+06  0.9330717E+04 -0.1107627E+03  0.1273161E+11              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.2054679E+01  0.1034898E+07  0.8655565E+04 -0.1142878E+03  0.1204800E+11              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.1903194E+01  0.1096893E+07  0.7960222E+04 -0.1174934E+03  0.1135893E+11              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.1755187E+01  0.1154380E+07  0.7246683E+04 -0.1203529E+03  0.1068461E+11              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.1611068E+01  0.1207223E+07  0.6517106E+04 -0.1228393E+03  0.1005054E+11              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.1471274E+01  0.1255298E+07  0.5773812E+04 -0.1249255E+03  0.9472127E+10              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.1336251E+01  0.1298495E+07  0.5019281E+04 -0.1265848E+03  0.8957907E+10              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.1206446E+01  0.1336716E+07  0.4256153E+04 -0.1277911E+03  0.8511126E+10              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.1082295E+01  0.1369885E+07  0.3491302E+04 -0.1271590E+03  0.8139374E+10              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.9642027E+00  0.1397991E+07  0.2739576E+04 -0.1234166E+03  0.7831321E+10              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.8525372E+00  0.1421140E+07  0.2010153E+04 -0.1197243E+03  0.7583606E+10              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.7476179E+00  0.1439440E+07  0.1303419E+04 -0.1158535E+03  0.7392167E+10              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.6497087E+00  0.1453008E+07  0.6203775E+03 -0.1118271E+03  0.7254801E+10              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.5590097E+00  0.1461973E+07 -0.3813402E+02 -0.1076768E+03  0.7163575E+10              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.4756577E+00  0.1466474E+07 -0.6715034E+03 -0.1034464E+03  0.7119042E+10              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.3997214E+00  0.1466658E+07 -0.1279429E+04 -0.9919556E+02  0.7117240E+10              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.3312037E+00  0.1462677E+07 -0.1862032E+04 -0.9500535E+02  0.7156549E+10              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.2700438E+00  0.1454688E+07 -0.2420000E+04 -0.9098408E+02  0.7237438E+10              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.2161198E+00  0.1442844E+07 -0.2954771E+04 -0.8727297E+02  0.7357633E+10              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.1692553E+00  0.1427294E+07 -0.3468736E+04 -0.8404847E+02  0.7519438E+10              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.1292242E+00  0.1408171E+07 -0.5504514E+04 -0.5945441E+03  0.7719726E+10              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.9575995E-01  0.1367119E+07 -0.8906690E+04 -0.5395147E+03  0.8168894E+10              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.6832050E-01  0.1306163E+07 -0.1195619E+05 -0.4769839E+03  0.8867987E+10              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03  0.4618349E-01  0.1227611E+07 -0.1460801E+05 -0.4069583E+03  0.9804979E+10              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03  0.2855377E-01  0.1134048E+07 -0.1666454E+05 -0.2785495E+03  0.1092632E+11              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.1466051E-01  0.1030158E+07 -0.1794288E+05 -0.1475640E+03  0.1209817E+11              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03  0.3832655E-02  0.9207112E+06 -0.1850489E+05 -0.3977260E+02  0.1316317E+11              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03 -0.4477147E-02  0.8096308E+06 -0.1848061E+05  0.4786487E+02  0.1402722E+11              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03 -0.1070908E-01  0.7001073E+06 -0.1798341E+05  0.1178675E+03  0.1425387E+11              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03 -0.1517281E-01  0.5946855E+06 -0.1711438E+05  0.1718084E+03  0.1427201E+11              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03 -0.1813648E-01  0.4953289E+06 -0.1596576E+05  0.2110678E+03  0.1428626E+11              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.1985198E-01  0.4034708E+06 -0.1462110E+05  0.2371524E+03  0.1429707E+11              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03 -0.2055154E-01  0.3200689E+06 -0.1315403E+05  0.2518690E+03  0.1430497E+11              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03 -0.2044561E-01  0.2456699E+06 -0.1162766E+05  0.2569215E+03  0.1431044E+11              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03 -0.1972166E-01  0.1804706E+06 -0.1009497E+05  0.2539731E+03  0.1431406E+11              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03 -0.1854382E-01  0.1243781E+06 -0.8599231E+04  0.2446083E+03  0.1431629E+11              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03 -0.1705322E-01  0.7706637E+05 -0.7174498E+04  0.2303026E+03  0.1431751E+11              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.1536885E-01  0.3803008E+05 -0.5846389E+04  0.2124006E+03  0.1431810E+11              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03 -0.1358886E-01  0.6632557E+04 -0.4632885E+04  0.1921007E+03  0.1431826E+11              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03 -0.1179219E-01 -0.1785067E+05 -0.3545242E+04  0.1704470E+03  0.1431826E+11              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03 -0.1004040E-01 -0.3619422E+05 -0.2588921E+04  0.1483268E+03  0.1431813E+11              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03 -0.8379616E-02 -0.4919073E+05 -0.1764522E+04  0.1264729E+03  0.1431797E+11              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03 -0.6842513E-02 -0.5762432E+05 -0.1068691E+04  0.1054706E+03  0.1431785E+11              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03 -0.5450297E-02 -0.6224937E+05 -0.4949779E+03  0.8576730E+02  0.1431777E+11              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03 -0.4214598E-02 -0.6377428E+05 -0.3462070E+02  0.6768510E+02  0.1431775E+11              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03 -0.3139251E-02 -0.6284970E+05  0.3227375E+03  0.5143431E+02  0.1431776E+11              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03 -0.2221931E-02 -0.6006085E+05  0.5884259E+03  0.3712848E+02  0.1431781E+11              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03 -0.1455625E-02 -0.5592328E+05  0.7742094E+03  0.2479935E+02  0.1431788E+11              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03 -0.8299286E-03 -0.5088169E+05  0.8918425E+03  0.1441170E+02  0.1431795E+11              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.3321656E-03 -0.4531105E+05  0.9527099E+03  0.5877412E+01  0.1431801E+11              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03  0.5167110E-04 -0.3951970E+05  0.9675480E+03 -0.9313520E+00  0.1431808E+11              Line 10( 62) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03  0.3361432E-03 -0.3375394E+05  0.9462431E+03 -0.6170308E+01  0.1431815E+11              Line 10( 63) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03  0.5357481E-03 -0.2820351E+05  0.8976945E+03 -0.1001255E+02  0.1431817E+11              Line 10( 64) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03  0.6644413E-03 -0.2300787E+05  0.8297382E+03 -0.1263954E+02  0.1431821E+11              Line 10( 65) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03  0.7352862E-03 -0.1826262E+05  0.7491189E+03 -0.1423357E+02  0.1431826E+11              Line 10( 66) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03  0.7602139E-03 -0.1402610E+05  0.6615031E+03 -0.1497171E+02  0.1431826E+11              Line 10( 67) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03  0.7498761E-03 -0.1032575E+05  0.5715246E+03 -0.1502112E+02  0.1431826E+11              Line 10( 68) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03  0.7135767E-03 -0.7164077E+04  0.4828545E+03 -0.1453556E+02  0.1431826E+11              Line 10( 69) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03  0.6592648E-03 -0.4524245E+04  0.3982883E+03 -0.1365319E+02  0.1431826E+11              Line 10( 70) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03  0.5935777E-03 -0.2375018E+04  0.3198432E+03 -0.1249516E+02  0.1431826E+11              Line 10( 71) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03  0.5219192E-03 -0.6751390E+03  0.2488620E+03 -0.1116523E+02  0.1431826E+11              Line 10( 72) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03  0.4485632E-03  0.6229276E+03  0.1861167E+03 -0.9749896E+01  0.1431826E+11              Line 10( 73) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03  0.3767734E-03  0.1569873E+04  0.1319093E+03 -0.8319233E+01  0.1431826E+11              Line 10( 74) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03  0.3089307E-03  0.2217010E+04  0.8616759E+02 -0.6927997E+01  0.1431826E+11              Line 10( 75) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03  0.2466622E-03  0.2614293E+04  0.4853232E+02 -0.5617095E+01  0.1431826E+11              Line 10( 76) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03  0.1909667E-03  0.2808834E+04  0.1843542E+02 -0.4415203E+01  0.1431826E+11              Line 10( 77) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03  0.1423333E-03  0.2843864E+04 -0.4831577E+01 -0.3340464E+01  0.1431826E+11              Line 10( 78) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03  0.1008502E-03  0.2758065E+04 -0.2205957E+02 -0.2402201E+01  0.1431826E+11              Line 10( 79) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03  0.6630169E-04  0.2585232E+04 -0.3407388E+02 -0.1602567E+01  0.1431826E+11              Line 10( 80) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03  0.3825310E-04  0.2354186E+04 -0.4169586E+02 -0.9380942E+00  0.1431826E+11              Line 10( 81) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03  0.1612358E-04  0.2088896E+04 -0.4571347E+02 -0.4011068E+00  0.1431826E+11              Line 10( 82) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03 -0.7538871E-06  0.1808745E+04 -0.4685972E+02  0.1902198E-01  0.1431826E+11              Line 10( 83) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03 -0.1308368E-04  0.1528916E+04 -0.4579830E+02  0.3347835E+00  0.1431826E+11              Line 10( 84) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03 -0.2156937E-04  0.1260831E+04 -0.4311510E+02  0.5596180E+00  0.1431826E+11              Line 10( 85) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03 -0.2688498E-04  0.1012638E+04 -0.3931475E+02  0.7071656E+00  0.1431826E+11              Line 10( 86) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03 -0.2965455E-04  0.7897005E+03 -0.3482123E+02  0.7906752E+00  0.1431826E+11              Line 10( 87) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03 -0.3043859E-04  0.5950680E+03 -0.2998153E+02  0.8225580E+00  0.1431826E+11              Line 10( 88) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03 -0.2972647E-04  0.4299280E+03 -0.2507164E+02  0.8140698E+00  0.1431826E+11              Line 10( 89) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03 -0.2793340E-04  0.2940079E+03 -0.2030412E+02  0.7751054E+00  0.1431826E+11              Line 10( 90) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03 -0.2540111E-04  0.1859325E+03 -0.1583654E+02  0.7140884E+00  0.1431826E+11              Line 10( 91) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03 -0.2240134E-04  0.1035269E+03 -0.1178045E+02  0.6379408E+00  0.1431826E+11              Line 10( 92) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03 -0.1914127E-04  0.4406636E+02 -0.8210277E+01  0.5521161E+00  0.1431826E+11              Line 10( 93) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03 -0.1577041E-04  0.4473118E+01 -0.5171877E+01  0.4606839E+00  0.1431826E+11              Line 10( 94) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03 -0.1238830E-04 -0.1853640E+02 -0.2690461E+01  0.3664548E+00  0.1431826E+11              Line 10( 95) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03 -0.9052793E-05 -0.2834982E+02 -0.7776843E+00  0.2711374E+00  0.1431826E+11              Line 10( 96) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03 -0.5788567E-05 -0.2839659E+02  0.5622879E+00  0.1755200E+00  0.1431826E+11              Line 10( 97) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03 -0.2595739E-05 -0.2211893E+02  0.1327870E+01  0.7967394E-01  0.1431826E+11              Line 10( 98) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03  0.5414764E-06 -0.1296856E+02  0.1516424E+01 -0.1682237E-01  0.1431826E+11              Line 10( 99) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03  0.3646085E-05 -0.4421188E+01  0.1122034E+01 -0.1146410E+00  0.1431826E+11              Line 10(100) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03  0.6739578E-05  0.0000000E+00  0.1347915E+00 -0.2144399E+00  0.1431826E+11              Line 10(101) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
   13                                                                                                   Line 11a: Num. points on Ytop vs. pile length curve for load case 2
  0.6000000E+03  0.4032393E+01  0.1466658E+07 -0.1850489E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.5700000E+03  0.4055281E+01  0.1463960E+07 -0.1845168E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.5400000E+03  0.4007762E+01  0.1469578E+07 -0.1862959E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.5100000E+03  0.4008432E+01  0.1469650E+07 -0.1864048E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.4800000E+03  0.4048700E+01  0.1464564E+07 -0.1851744E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.4500000E+03  0.4021061E+01  0.1467959E+07 -0.1860634E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.4200000E+03  0.4025665E+01  0.1467116E+07 -0.1858978E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.3900000E+03  0.4010569E+01  0.1469013E+07 -0.1865099E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.3600000E+03  0.4016007E+01  0.1468359E+07 -0.1861759E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.3300000E+03  0.4031158E+01  0.1466421E+07 -0.1844763E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.3000000E+03  0.4015525E+01  0.1468096E+07 -0.1911552E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.2700000E+03  0.4142554E+01  0.1452078E+07 -0.2370132E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.2400000E+03  0.5939502E+01  0.1373094E+07 -0.3138767E+05                                            Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)
  0.1000000E+05  0.1598720E+01  0.9069800E+06 -0.1150464E+05 -0.1160325E-01                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.1500000E+05  0.4032393E+01  0.1466658E+07 -0.1850489E+05 -0.2843997E-01                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
   20                                                                                                   Line 14: Number of stiffness matrix K-values computed
  0.1106341E+05 -0.1003547E+07  0.2011529E+05  0.2141950E+08  0.1824630E+07  0.2049209E+10  0.5500000E+00  0.5000000E-03  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.1471787E+05 -0.1279077E+07  0.1911885E+05  0.4980384E+07  0.1661551E+07  0.5050285E+09  0.7698093E+00  0.2698093E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.1629615E+05 -0.1395411E+07  0.1813929E+05  0.3647562E+07  0.1553236E+07  0.3756201E+09  0.8983895E+00  0.3983895E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.1728584E+05 -0.1466585E+07  0.1746718E+05  0.3102719E+07  0.1481970E+07  0.3218931E+09  0.9896186E+00  0.4896186E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.1797275E+05 -0.1516094E+07  0.1694932E+05  0.2793531E+07  0.1429763E+07  0.2910435E+09  0.1060381E+01  0.5603814E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.1849960E+05 -0.1553698E+07  0.1654411E+05  0.2589281E+07  0.1389465E+07  0.2705556E+09  0.1118199E+01  0.6181988E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.1892366E+05 -0.1583571E+07  0.1621449E+05  0.2441941E+07  0.1356862E+07  0.2556996E+09  0.1167083E+01  0.6670827E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.1927562E+05 -0.1608444E+07  0.1593780E+05  0.2329247E+07  0.1329921E+07  0.2442886E+09  0.1209428E+01  0.7094279E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.1957498E+05 -0.1629702E+07  0.1570044E+05  0.2239457E+07  0.1307130E+07  0.2351546E+09  0.1246779E+01  0.7467790E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.1983616E+05 -0.1648090E+07  0.1549469E+05  0.2165657E+07  0.1287378E+07  0.2276037E+09  0.1280191E+01  0.7801907E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.2006654E+05 -0.1664292E+07  0.1531311E+05  0.2103534E+07  0.1270049E+07  0.2212459E+09  0.1310415E+01  0.8104153E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.2026772E+05 -0.1678531E+07  0.1514768E+05  0.2050088E+07  0.1254500E+07  0.2157604E+09  0.1338008E+01  0.8380081E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.2044899E+05 -0.1691425E+07  0.1499863E+05  0.2003588E+07  0.1240601E+07  0.2109788E+09  0.1363391E+01  0.8633911E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.2061548E+05 -0.1703139E+07  0.1486451E+05  0.1962594E+07  0.1228026E+07  0.2067555E+09  0.1386892E+01  0.8868920E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.2076809E+05 -0.1713869E+07  0.1474200E+05  0.1926074E+07  0.1216570E+07  0.2029860E+09  0.1408771E+01  0.9087709E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.2090836E+05 -0.1723705E+07  0.1462903E+05  0.1893239E+07  0.1206032E+07  0.1995919E+09  0.1429237E+01  0.9292372E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.2103795E+05 -0.1732788E+07  0.1452433E+05  0.1863481E+07  0.1196295E+07  0.1965100E+09  0.1448462E+01  0.9484624E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.2115866E+05 -0.1741290E+07  0.1442713E+05  0.1836369E+07  0.1187307E+07  0.1936985E+09  0.1466588E+01  0.9665883E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.2127012E+05 -0.1749179E+07  0.1433553E+05  0.1811505E+07  0.1178904E+07  0.1911174E+09  0.1483734E+01  0.9837340E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.2137443E+05 -0.1756547E+07  0.1424962E+05  0.1788595E+07  0.1171031E+07  0.1887381E+09  0.1500000E+01  0.1000000E-01  Line 15: V, M, K22, K23, K32, K33, ytop, theta
   25   25    2                                                                                         Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type
    1    1  0.1000000E-01  0.0000000E+00 -0.2158566E+06 -0.4295440E+04  0.7500000E+01  0.1400000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
    2    1  0.1762500E+00  0.0000000E+00  0.2048105E+06 -0.3220394E+04  0.1700000E+02  0.1350000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
    3    1  0.3425000E+00  0.0000000E+00  0.2845150E+06 -0.1950124E+04  0.1650000E+02  0.1300000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
    4    1  0.5087500E+00  0.0000000E+00  0.3581104E+06  0.3429028E+03  0.1600000E+02  0.1950000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
    5    1  0.6750000E+00  0.0000000E+00  0.4116061E+06  0.3819214E+04  0.1550000E+02  0.1900000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
    6    1  0.8412500E+00  0.0000000E+00  0.4960246E+06  0.5699638E+04  0.1350000E+02  0.1850000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
    7    1  0.1007500E+01  0.0000000E+00  0.5991361E+06  0.6936216E+04  0.1250000E+02  0.1850000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
    8    1  0.1173750E+01  0.0000000E+00  0.6966978E+06  0.7959423E+04  0.1250000E+02  0.1850000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
    9    1  0.1340000E+01  0.0000000E+00  0.7900946E+06  0.8873740E+04  0.1250000E+02  0.1850000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   10    1  0.1506250E+01  0.0000000E+00  0.8672983E+06  0.9622370E+04  0.1250000E+02  0.1850000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   11    1  0.1672500E+01  0.0000000E+00  0.9365134E+06  0.1028014E+05  0.1250000E+02  0.1850000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   12    1  0.1838750E+01  0.0000000E+00  0.9983189E+06  0.1085812E+05  0.1300000E+02  0.1850000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   13    1  0.2005000E+01  0.0000000E+00  0.1053783E+07  0.1137099E+05  0.1300000E+02  0.1850000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   14    1  0.2171250E+01  0.0000000E+00  0.1103858E+07  0.1182999E+05  0.1300000E+02  0.1850000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   15    1  0.2337500E+01  0.0000000E+00  0.1149444E+07  0.1224444E+05  0.1300000E+02  0.1850000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   16    1  0.2503750E+01  0.0000000E+00  0.1191072E+07  0.1262041E+05  0.1300000E+02  0.1850000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   17    1  0.2670000E+01  0.0000000E+00  0.1229551E+07  0.1296449E+05  0.1300000E+02  0.1850000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   18    1  0.2836250E+01  0.0000000E+00  0.1265248E+07  0.1328092E+05  0.1300000E+02  0.1850000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   19    1  0.3002500E+01  0.0000000E+00  0.1298310E+07  0.1357249E+05  0.1300000E+02  0.1850000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   20    1  0.3168750E+01  0.0000000E+00  0.1329324E+07  0.1384276E+05  0.1300000E+02  0.1850000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   21    1  0.3335000E+01  0.0000000E+00  0.1358651E+07  0.1409557E+05  0.1300000E+02  0.1850000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   22    1  0.3501250E+01  0.0000000E+00  0.1386461E+07  0.1433266E+05  0.1300000E+02  0.1850000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   23    1  0.3667500E+01  0.0000000E+00  0.1412894E+07  0.1455541E+05  0.1300000E+02  0.1850000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   24    1  0.3833750E+01  0.0000000E+00  0.1438096E+07  0.1476516E+05  0.1300000E+02  0.1850000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   25    1  0.4000000E+01  0.0000000E+00  0.1462090E+07  0.1496263E+05  0.1300000E+02  0.1850000E+02    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   26    2  0.5100000E+00 -0.9338179E+06 -0.9338179E+06  0.1009039E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   27    2  0.6762500E+00 -0.1177400E+07 -0.1177400E+07  0.1336997E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   28    2  0.8425000E+00 -0.1348046E+07 -0.1348046E+07  0.1564372E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   29    2  0.1008750E+01 -0.1480335E+07 -0.1480335E+07  0.1747493E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   30    2  0.1175000E+01 -0.1588296E+07 -0.1588296E+07  0.1899105E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   31    2  0.1341250E+01 -0.1680189E+07 -0.1680189E+07  0.2029097E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   32    2  0.1507500E+01 -0.1759884E+07 -0.1759884E+07  0.2142192E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   33    2  0.1673750E+01 -0.1828510E+07 -0.1828510E+07  0.2240982E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   34    2  0.1840000E+01 -0.1886882E+07 -0.1886882E+07  0.2327483E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   35    2  0.2006250E+01 -0.1936398E+07 -0.1936398E+07  0.2403259E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   36    2  0.2172500E+01 -0.1966501E+07 -0.1966501E+07  0.2462872E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   37    2  0.2338750E+01 -0.1966475E+07 -0.1966475E+07  0.2499837E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   38    2  0.2505000E+01 -0.1966468E+07 -0.1966468E+07  0.2534574E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   39    2  0.2671250E+01 -0.1966452E+07 -0.1966452E+07  0.2566906E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   40    2  0.2837500E+01 -0.1966440E+07 -0.1966440E+07  0.2597316E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   41    2  0.3003750E+01 -0.1966428E+07 -0.1966428E+07  0.2625996E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   42    2  0.3170000E+01 -0.1966422E+07 -0.1966422E+07  0.2652989E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   43    2  0.3336250E+01 -0.1966402E+07 -0.1966402E+07  0.2678656E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   44    2  0.3502500E+01 -0.1966405E+07 -0.1966405E+07  0.2703022E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   45    2  0.3668750E+01 -0.1966407E+07 -0.1966407E+07  0.2726071E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   46    2  0.3835000E+01 -0.1966392E+07 -0.1966392E+07  0.2748121E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   47    2  0.4001250E+01 -0.1966384E+07 -0.1966384E+07  0.2769160E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   48    2  0.4167500E+01 -0.1966389E+07 -0.1966389E+07  0.2789301E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   49    2  0.4333750E+01 -0.1966383E+07 -0.1966383E+07  0.2808489E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   50    2  0.4500000E+01 -0.1966376E+07 -0.1966376E+07  0.2826932E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
   20  0.9925583E+06  0.1007497E-05  0.3578479E-06                                                      Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept
  0.0000000E+00  0.7421573E+00  0.4389900E+06 -0.5770105E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.2105263E+05  0.7501299E+00  0.4428851E+06 -0.5829872E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.4210526E+05  0.7582657E+00  0.4470657E+06 -0.5894307E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.6315789E+05  0.7670372E+00  0.4515806E+06 -0.5963321E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.8421053E+05  0.7760712E+00  0.4566277E+06 -0.6033639E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.1052632E+06  0.7850201E+00  0.4618006E+06 -0.6101697E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.1263158E+06  0.7934992E+00  0.4666045E+06 -0.6163418E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.1473684E+06  0.8025601E+00  0.4727149E+06 -0.6230176E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.1684211E+06  0.8119964E+00  0.4789865E+06 -0.6298915E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.1894737E+06  0.8228669E+00  0.4866413E+06 -0.6380644E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.2105263E+06  0.8346984E+00  0.4949465E+06 -0.6470327E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.2315789E+06  0.8474323E+00  0.5040174E+06 -0.6567211E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.2526316E+06  0.8610646E+00  0.5139842E+06 -0.6671154E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.2736842E+06  0.8756565E+00  0.5245161E+06 -0.6782578E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.2947368E+06  0.8912641E+00  0.5361388E+06 -0.6902045E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.3157895E+06  0.9079715E+00  0.5485143E+06 -0.7042731E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.3368421E+06  0.9258940E+00  0.5616279E+06 -0.7192899E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.3578947E+06  0.9451427E+00  0.5759833E+06 -0.7353446E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.3789474E+06  0.9658620E+00  0.5913007E+06 -0.7525534E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.4000000E+06  0.9882309E+00  0.6076308E+06 -0.7710589E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
