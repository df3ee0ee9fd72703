    3    1    0                                                                                         Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F
    0                                                                                                   Line 2 : Total number of sections
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
