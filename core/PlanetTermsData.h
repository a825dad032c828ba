// core/PlanetTermsData.h - periodic terms of Mercury to Neptune.
//
// Written by tools/fit_planets (see its README.md); do not edit by hand.
// Mercury's terms and every coefficient marked "given" are the published ones;
// the others are fitted to osculating elements of the library ephemeris
// (libswe 2.10.03-deb1, swe-standard-data 4.0-20221111-2), years 1-3000 in overlapping
// spans, samples 8 days apart, weight 10 on 1800-2200, units of 1e-7.
//
// Report of the fit:
//   Mars, years up to 700 (fitted 1-750), T counted from -16.24
//     a      21 terms (0 fixed), rms of the rest     55.3 (all 27 free:     55.3), largest fitted 661
//     lambda 27 terms (0 fixed), rms of the rest     75.5 (all 27 free:     75.5), largest fitted 2120
//     k      25 terms (0 fixed), rms of the rest     49.0 (all 27 free:     49.0), largest fitted 822
//     h      25 terms (0 fixed), rms of the rest     49.1 (all 27 free:     49.0), largest fitted 818
//     q       0 terms (0 fixed), rms of the rest      7.0 (all 27 free:      1.9), largest fitted 34
//     p       0 terms (0 fixed), rms of the rest      7.2 (all 27 free:      1.9), largest fitted 10
//   Mars, years 600-1300 (fitted 550-1350), T counted from -10.50
//     a      21 terms (0 fixed), rms of the rest     54.0 (all 27 free:     54.0), largest fitted 660
//     lambda 27 terms (0 fixed), rms of the rest     75.2 (all 27 free:     75.2), largest fitted 2143
//     k      25 terms (0 fixed), rms of the rest     49.4 (all 27 free:     49.3), largest fitted 822
//     h      25 terms (0 fixed), rms of the rest     48.9 (all 27 free:     48.9), largest fitted 817
//     q       0 terms (0 fixed), rms of the rest      7.2 (all 27 free:      1.9), largest fitted 5
//     p       0 terms (0 fixed), rms of the rest      7.4 (all 27 free:      1.9), largest fitted 2
//   Mars, years 1200-1800 (fitted 1150-1850), T counted from -5.00
//     a      21 terms (0 fixed), rms of the rest     56.1 (all 27 free:     56.1), largest fitted 660
//     lambda 27 terms (0 fixed), rms of the rest     75.6 (all 27 free:     75.6), largest fitted 1392
//     k      25 terms (0 fixed), rms of the rest     47.6 (all 27 free:     47.6), largest fitted 823
//     h      25 terms (0 fixed), rms of the rest     47.1 (all 27 free:     47.0), largest fitted 816
//     q       0 terms (0 fixed), rms of the rest      7.3 (all 27 free:      1.9), largest fitted 2
//     p       0 terms (0 fixed), rms of the rest      7.5 (all 27 free:      1.9), largest fitted 1
//   Mars, years 1700-2300 (fitted 1650-2350), T counted from 0.00, published coefficients kept
//     a      21 terms (1 fixed), rms of the rest     56.9 (all 26 free:     56.9), largest fitted 196
//       check 2Ma-2J   given       660         2 fitted       660         2  agrees
//     lambda 28 terms (2 fixed), rms of the rest     78.0 (all 27 free:     78.0), largest fitted 840
//     k      25 terms (1 fixed), rms of the rest     49.1 (all 26 free:     49.1), largest fitted 463
//       check Ma-2J    given       823         8 fitted       823         8  agrees
//     h      25 terms (1 fixed), rms of the rest     48.9 (all 26 free:     48.8), largest fitted 452
//       check Ma-2J    given        -2      -816 fitted        -1      -816  agrees
//     q       0 terms (0 fixed), rms of the rest      7.3 (all 27 free:      1.9), largest fitted 0
//     p       0 terms (0 fixed), rms of the rest      7.5 (all 27 free:      1.9), largest fitted 0
//   Mars, years 2200-2700 (fitted 2150-2750), T counted from 4.50
//     a      21 terms (0 fixed), rms of the rest     54.3 (all 27 free:     54.3), largest fitted 660
//     lambda 27 terms (0 fixed), rms of the rest     72.7 (all 27 free:     72.7), largest fitted 840
//     k      25 terms (0 fixed), rms of the rest     49.8 (all 27 free:     49.7), largest fitted 823
//     h      25 terms (0 fixed), rms of the rest     49.5 (all 27 free:     49.4), largest fitted 816
//     q       0 terms (0 fixed), rms of the rest      7.4 (all 27 free:      2.0), largest fitted 1
//     p       0 terms (0 fixed), rms of the rest      7.6 (all 27 free:      1.9), largest fitted 1
//   Mars, years from 2600 on (fitted 2550-3000), T counted from 7.75
//     a      21 terms (0 fixed), rms of the rest     52.8 (all 27 free:     52.8), largest fitted 659
//     lambda 27 terms (0 fixed), rms of the rest     70.3 (all 27 free:     70.3), largest fitted 2062
//     k      25 terms (0 fixed), rms of the rest     49.0 (all 27 free:     48.9), largest fitted 823
//     h      25 terms (0 fixed), rms of the rest     48.5 (all 27 free:     48.4), largest fitted 815
//     q       0 terms (0 fixed), rms of the rest      7.5 (all 27 free:      2.0), largest fitted 8
//     p       0 terms (0 fixed), rms of the rest      7.7 (all 27 free:      2.0), largest fitted 7
//   Jupiter, years up to 700 (fitted 1-750), T counted from -16.24
//     a      30 terms (0 fixed), rms of the rest    254.7 (all 41 free:    241.1), largest fitted 6905
//     lambda 38 terms (0 fixed), rms of the rest     78.8 (all 41 free:     78.6), largest fitted 42109
//     k      39 terms (0 fixed), rms of the rest     47.9 (all 41 free:     47.8), largest fitted 6570
//     h      39 terms (0 fixed), rms of the rest     45.9 (all 41 free:     45.8), largest fitted 6371
//     q       0 terms (0 fixed), rms of the rest     24.3 (all 41 free:      3.1), largest fitted 13
//     p       0 terms (0 fixed), rms of the rest     38.1 (all 41 free:      3.2), largest fitted 27
//   Jupiter, years 600-1300 (fitted 550-1350), T counted from -10.50
//     a      30 terms (0 fixed), rms of the rest    254.3 (all 41 free:    242.2), largest fitted 6906
//     lambda 38 terms (0 fixed), rms of the rest     75.8 (all 41 free:     75.6), largest fitted 51804
//     k      39 terms (0 fixed), rms of the rest     46.2 (all 41 free:     46.1), largest fitted 6526
//     h      39 terms (0 fixed), rms of the rest     45.5 (all 41 free:     45.4), largest fitted 6423
//     q       0 terms (0 fixed), rms of the rest     34.7 (all 41 free:      3.2), largest fitted 76
//     p       0 terms (0 fixed), rms of the rest     33.5 (all 41 free:      3.2), largest fitted 61
//   Jupiter, years 1200-1800 (fitted 1150-1850), T counted from -5.00
//     a      30 terms (0 fixed), rms of the rest    275.5 (all 41 free:    255.8), largest fitted 9201
//     lambda 38 terms (0 fixed), rms of the rest     90.9 (all 41 free:     90.8), largest fitted 58037
//     k      39 terms (0 fixed), rms of the rest     45.9 (all 41 free:     45.8), largest fitted 6562
//     h      39 terms (0 fixed), rms of the rest     47.8 (all 41 free:     47.7), largest fitted 6417
//     q       0 terms (0 fixed), rms of the rest     30.6 (all 41 free:      3.0), largest fitted 27
//     p       0 terms (0 fixed), rms of the rest     23.6 (all 41 free:      3.1), largest fitted 72
//   Jupiter, years 1700-2300 (fitted 1650-2350), T counted from 0.00, published coefficients kept
//     a      30 terms (1 fixed), rms of the rest    255.8 (all 40 free:    240.3), largest fitted 3206
//       check 2J-2S    given      6907        51 fitted      6909        45  agrees
//     lambda 38 terms (1 fixed), rms of the rest     73.6 (all 40 free:     73.4), largest fitted 6165
//     k      39 terms (1 fixed), rms of the rest     43.9 (all 40 free:     43.8), largest fitted 3483
//       check J-2S     given      6529       -43 fitted      6515       -26  agrees
//     h      39 terms (1 fixed), rms of the rest     45.7 (all 40 free:     45.6), largest fitted 3551
//       check J-2S     given       148     -6426 fitted       122     -6445  agrees
//     q       0 terms (0 fixed), rms of the rest     33.3 (all 41 free:      3.0), largest fitted 39
//     p       0 terms (0 fixed), rms of the rest     25.1 (all 41 free:      3.0), largest fitted 70
//   Jupiter, years 2200-2700 (fitted 2150-2750), T counted from 4.50
//     a      30 terms (0 fixed), rms of the rest    268.0 (all 41 free:    252.7), largest fitted 6856
//     lambda 38 terms (0 fixed), rms of the rest     85.6 (all 41 free:     85.4), largest fitted 46350
//     k      39 terms (0 fixed), rms of the rest     43.3 (all 41 free:     43.2), largest fitted 6523
//     h      39 terms (0 fixed), rms of the rest     43.1 (all 41 free:     43.0), largest fitted 6424
//     q       0 terms (0 fixed), rms of the rest     24.6 (all 41 free:      2.9), largest fitted 50
//     p       0 terms (0 fixed), rms of the rest     21.9 (all 41 free:      3.0), largest fitted 67
//   Jupiter, years from 2600 on (fitted 2550-3000), T counted from 7.75
//     a      30 terms (0 fixed), rms of the rest    223.6 (all 40 free:    215.8), largest fitted 6914
//     lambda 38 terms (0 fixed), rms of the rest     61.5 (all 40 free:     61.4), largest fitted 52295
//     k      39 terms (0 fixed), rms of the rest     36.2 (all 40 free:     36.1), largest fitted 6501
//     h      39 terms (0 fixed), rms of the rest     34.6 (all 40 free:     34.5), largest fitted 6478
//     q       0 terms (0 fixed), rms of the rest     29.7 (all 40 free:      2.6), largest fitted 40
//     p       0 terms (0 fixed), rms of the rest     18.6 (all 40 free:      2.5), largest fitted 83
//   Saturn, years up to 700 (fitted 1-750), T counted from -16.24
//     a      44 terms (0 fixed), rms of the rest   1079.9 (all 49 free:   1074.9), largest fitted 336288
//     lambda 48 terms (0 fixed), rms of the rest    146.8 (all 49 free:    146.5), largest fitted 90236
//     k      49 terms (0 fixed), rms of the rest    131.8 (all 49 free:    131.8), largest fitted 19752
//     h      47 terms (0 fixed), rms of the rest    130.2 (all 49 free:    130.2), largest fitted 19651
//     q       1 terms (0 fixed), rms of the rest     80.8 (all 49 free:      4.8), largest fitted 1139
//     p       1 terms (0 fixed), rms of the rest     76.1 (all 49 free:      5.1), largest fitted 1450
//   Saturn, years 600-1300 (fitted 550-1350), T counted from -10.50
//     a      44 terms (0 fixed), rms of the rest   1082.2 (all 49 free:   1076.9), largest fitted 336356
//     lambda 48 terms (0 fixed), rms of the rest    146.0 (all 49 free:    145.7), largest fitted 109380
//     k      49 terms (0 fixed), rms of the rest    129.6 (all 49 free:    129.6), largest fitted 19724
//     h      47 terms (0 fixed), rms of the rest    135.0 (all 49 free:    134.9), largest fitted 19683
//     q       1 terms (0 fixed), rms of the rest     78.9 (all 49 free:      4.9), largest fitted 483
//     p       1 terms (0 fixed), rms of the rest     77.2 (all 49 free:      5.3), largest fitted 634
//   Saturn, years 1200-1800 (fitted 1150-1850), T counted from -5.00
//     a      44 terms (0 fixed), rms of the rest   1164.5 (all 49 free:   1147.7), largest fitted 336249
//     lambda 48 terms (0 fixed), rms of the rest    148.2 (all 49 free:    148.2), largest fitted 119793
//     k      49 terms (0 fixed), rms of the rest    127.2 (all 49 free:    127.2), largest fitted 19765
//     h      47 terms (0 fixed), rms of the rest    142.6 (all 49 free:    142.6), largest fitted 19646
//     q       1 terms (0 fixed), rms of the rest     75.8 (all 49 free:      4.6), largest fitted 206
//     p       1 terms (0 fixed), rms of the rest     79.5 (all 49 free:      5.0), largest fitted 247
//   Saturn, years 1700-2300 (fitted 1650-2350), T counted from 0.00, published coefficients kept
//     a      44 terms (1 fixed), rms of the rest   1083.4 (all 48 free:   1071.9), largest fitted 30887
//       check J-S      given    336350      -340 fitted    336342      -534  agrees
//     lambda 48 terms (1 fixed), rms of the rest    139.3 (all 48 free:    139.1), largest fitted 25969
//     k      49 terms (1 fixed), rms of the rest    124.8 (all 48 free:    124.8), largest fitted 15754
//       check J        given     19730        70 fitted     19719        56  agrees
//     h      47 terms (1 fixed), rms of the rest    121.0 (all 48 free:    120.9), largest fitted 13677
//       check J        given        70     19690 fitted        64     19691  agrees
//     q       1 terms (1 fixed), rms of the rest     80.7 (all 48 free:      4.8), largest fitted 11
//     p       1 terms (1 fixed), rms of the rest     79.2 (all 48 free:      5.1), largest fitted 6
//   Saturn, years 2200-2700 (fitted 2150-2750), T counted from 4.50
//     a      44 terms (0 fixed), rms of the rest   1082.8 (all 49 free:   1074.2), largest fitted 336264
//     lambda 48 terms (0 fixed), rms of the rest    134.9 (all 49 free:    134.7), largest fitted 95870
//     k      49 terms (0 fixed), rms of the rest    119.5 (all 49 free:    119.5), largest fitted 19750
//     h      47 terms (0 fixed), rms of the rest    133.9 (all 49 free:    133.8), largest fitted 19673
//     q       1 terms (0 fixed), rms of the rest     70.9 (all 49 free:      4.3), largest fitted 149
//     p       1 terms (0 fixed), rms of the rest     82.6 (all 49 free:      4.8), largest fitted 113
//   Saturn, years from 2600 on (fitted 2550-3000), T counted from 7.75
//     a      44 terms (0 fixed), rms of the rest    857.9 (all 48 free:    856.9), largest fitted 336699
//     lambda 48 terms (0 fixed), rms of the rest    115.5 (all 48 free:    115.5), largest fitted 79194
//     k      48 terms (0 fixed), rms of the rest    120.0 (all 48 free:    120.0), largest fitted 19714
//     h      47 terms (0 fixed), rms of the rest     88.6 (all 48 free:     88.6), largest fitted 19707
//     q       1 terms (0 fixed), rms of the rest     84.2 (all 48 free:      3.8), largest fitted 203
//     p       1 terms (0 fixed), rms of the rest     50.4 (all 48 free:      3.7), largest fitted 483
//   Uranus further argument, best matches of a, k, h (score: distance over max(5%, 30 units)):
//     2S-2U        score    0.99  a   -11953     -352  k    -11    149  h    176     37
//     J-S+2U-5N    score   15.53  a    -6504     2309  k     21     91  h    109    -15
//     S-4U-5N      score   20.73  a   -10900     3459  k    -51   -136  h    155    -82
//   Uranus further row, lambda fitted free: C 22 S 1295 (stored -10, +1290)
//   Uranus, years up to 700 (fitted 1-750), T counted from -16.24
//     a      38 terms (0 fixed), rms of the rest   2333.8 (all 55 free:   2222.0), largest fitted 802399
//     lambda 45 terms (0 fixed), rms of the rest    122.5 (all 55 free:    118.6), largest fitted 46422
//     k      55 terms (0 fixed), rms of the rest     87.8 (all 55 free:     87.8), largest fitted 27456
//     h      55 terms (0 fixed), rms of the rest     84.7 (all 55 free:     84.7), largest fitted 27480
//     q       0 terms (0 fixed), rms of the rest     79.1 (all 55 free:     13.7), largest fitted 14
//     p       0 terms (0 fixed), rms of the rest     73.1 (all 55 free:     13.5), largest fitted 24
//   Uranus, years 600-1300 (fitted 550-1350), T counted from -10.50
//     a      38 terms (0 fixed), rms of the rest   2617.0 (all 55 free:   2495.6), largest fitted 803762
//     lambda 45 terms (0 fixed), rms of the rest    133.8 (all 55 free:    131.3), largest fitted 71427
//     k      55 terms (0 fixed), rms of the rest     99.8 (all 55 free:     99.8), largest fitted 27462
//     h      55 terms (0 fixed), rms of the rest     98.0 (all 55 free:     98.0), largest fitted 27470
//     q       0 terms (0 fixed), rms of the rest     81.3 (all 55 free:     13.6), largest fitted 28
//     p       0 terms (0 fixed), rms of the rest     75.6 (all 55 free:     13.6), largest fitted 42
//   Uranus, years 1200-1800 (fitted 1150-1850), T counted from -5.00
//     a      38 terms (0 fixed), rms of the rest   2428.4 (all 55 free:   2361.5), largest fitted 806613
//     lambda 45 terms (0 fixed), rms of the rest    124.9 (all 55 free:    123.3), largest fitted 133397
//     k      55 terms (0 fixed), rms of the rest     99.4 (all 55 free:     99.4), largest fitted 27468
//     h      55 terms (0 fixed), rms of the rest     96.0 (all 55 free:     96.0), largest fitted 27460
//     q       0 terms (0 fixed), rms of the rest     77.9 (all 55 free:     13.7), largest fitted 8
//     p       0 terms (0 fixed), rms of the rest     73.0 (all 55 free:     13.7), largest fitted 16
//   Uranus, years 1700-2300 (fitted 1650-2350), T counted from 0.00, published coefficients kept
//     a      38 terms (2 fixed), rms of the rest   2550.4 (all 53 free:   2454.7), largest fitted 206166
//       check J-U      given    803050        20 fitted    803193     14977  agrees
//     lambda 45 terms (2 fixed), rms of the rest    134.4 (all 54 free:    130.4), largest fitted 34068
//     k      55 terms (2 fixed), rms of the rest    101.9 (all 53 free:    101.9), largest fitted 13521
//       check J        given     27450         0 fitted     27466       -17  agrees
//     h      55 terms (2 fixed), rms of the rest     92.1 (all 53 free:     92.1), largest fitted 17314
//       check J        given         0     27470 fitted        -8     27462  agrees
//     q       0 terms (0 fixed), rms of the rest     74.1 (all 55 free:     13.7), largest fitted 17
//     p       0 terms (0 fixed), rms of the rest     77.2 (all 55 free:     13.6), largest fitted 26
//   Uranus, years 2200-2700 (fitted 2150-2750), T counted from 4.50
//     a      38 terms (0 fixed), rms of the rest   2521.9 (all 55 free:   2313.4), largest fitted 796505
//     lambda 45 terms (0 fixed), rms of the rest    129.2 (all 55 free:    125.7), largest fitted 60792
//     k      55 terms (0 fixed), rms of the rest     89.0 (all 55 free:     89.0), largest fitted 27463
//     h      55 terms (0 fixed), rms of the rest     98.4 (all 55 free:     98.4), largest fitted 27441
//     q       0 terms (0 fixed), rms of the rest     69.5 (all 55 free:     13.7), largest fitted 35
//     p       0 terms (0 fixed), rms of the rest     72.8 (all 55 free:     13.6), largest fitted 37
//   Uranus, years from 2600 on (fitted 2550-3000), T counted from 7.75
//     a      38 terms (0 fixed), rms of the rest   2727.1 (all 55 free:   2182.2), largest fitted 806367
//     lambda 45 terms (0 fixed), rms of the rest    121.3 (all 55 free:    117.2), largest fitted 33045
//     k      55 terms (0 fixed), rms of the rest     92.9 (all 55 free:     92.9), largest fitted 27457
//     h      55 terms (0 fixed), rms of the rest     82.4 (all 55 free:     82.4), largest fitted 27478
//     q       0 terms (0 fixed), rms of the rest     66.9 (all 55 free:     11.3), largest fitted 100
//     p       0 terms (0 fixed), rms of the rest     68.5 (all 55 free:     10.6), largest fitted 66
//   Neptune, years up to 700 (fitted 1-750), T counted from -16.24
//     a      31 terms (0 fixed), rms of the rest   3999.1 (all 45 free:   3942.6), largest fitted 1498173
//     lambda 33 terms (0 fixed), rms of the rest     80.2 (all 45 free:     78.2), largest fitted 44824
//     k      38 terms (0 fixed), rms of the rest     64.3 (all 45 free:     60.7), largest fitted 34385
//     h      40 terms (0 fixed), rms of the rest     58.3 (all 45 free:     57.8), largest fitted 34403
//     q       0 terms (0 fixed), rms of the rest    101.0 (all 45 free:     11.1), largest fitted 10
//     p       0 terms (0 fixed), rms of the rest    102.3 (all 45 free:     11.1), largest fitted 103
//   Neptune, years 600-1300 (fitted 550-1350), T counted from -10.50
//     a      31 terms (0 fixed), rms of the rest   3896.6 (all 45 free:   3854.9), largest fitted 1483620
//     lambda 33 terms (0 fixed), rms of the rest     93.8 (all 45 free:     92.3), largest fitted 48480
//     k      38 terms (0 fixed), rms of the rest     69.0 (all 45 free:     66.6), largest fitted 34380
//     h      40 terms (0 fixed), rms of the rest     62.1 (all 45 free:     61.6), largest fitted 34405
//     q       0 terms (0 fixed), rms of the rest     98.9 (all 45 free:     11.8), largest fitted 12
//     p       0 terms (0 fixed), rms of the rest    101.3 (all 45 free:     11.8), largest fitted 15
//   Neptune, years 1200-1800 (fitted 1150-1850), T counted from -5.00
//     a      31 terms (0 fixed), rms of the rest   3931.4 (all 45 free:   3896.8), largest fitted 1583966
//     lambda 33 terms (0 fixed), rms of the rest    118.1 (all 45 free:    115.3), largest fitted 96207
//     k      38 terms (0 fixed), rms of the rest     65.3 (all 45 free:     56.8), largest fitted 34389
//     h      40 terms (0 fixed), rms of the rest     68.1 (all 45 free:     65.2), largest fitted 34403
//     q       0 terms (0 fixed), rms of the rest     97.2 (all 45 free:     12.3), largest fitted 10
//     p       0 terms (0 fixed), rms of the rest    100.0 (all 45 free:     12.4), largest fitted 12
//   Neptune, years 1700-2300 (fitted 1650-2350), T counted from 0.00, published coefficients kept
//     a      31 terms (1 fixed), rms of the rest   3488.7 (all 44 free:   3423.0), largest fitted 359552
//       check J-N      given   1481820      -320 fitted   1460335     20254  agrees
//     lambda 33 terms (1 fixed), rms of the rest    155.0 (all 45 free:    151.9), largest fitted 44196
//     k      38 terms (1 fixed), rms of the rest     71.8 (all 44 free:     62.1), largest fitted 14393
//       check J        given     34380       -10 fitted     34382       -20  agrees
//     h      40 terms (1 fixed), rms of the rest     68.0 (all 44 free:     67.7), largest fitted 13175
//       check J        given         0     34400 fitted         4     34403  agrees
//     q       0 terms (0 fixed), rms of the rest     96.4 (all 45 free:     12.7), largest fitted 13
//     p       0 terms (0 fixed), rms of the rest     98.0 (all 45 free:     12.7), largest fitted 1
//   Neptune, years 2200-2700 (fitted 2150-2750), T counted from 4.50
//     a      31 terms (0 fixed), rms of the rest   2774.9 (all 45 free:   2728.1), largest fitted 1473657
//     lambda 33 terms (0 fixed), rms of the rest    128.9 (all 45 free:    126.5), largest fitted 45527
//     k      38 terms (0 fixed), rms of the rest     66.6 (all 45 free:     62.9), largest fitted 34387
//     h      40 terms (0 fixed), rms of the rest     57.4 (all 45 free:     56.7), largest fitted 34400
//     q       0 terms (0 fixed), rms of the rest     94.6 (all 45 free:     13.0), largest fitted 56
//     p       0 terms (0 fixed), rms of the rest     97.1 (all 45 free:     13.1), largest fitted 20
//   Neptune, years from 2600 on (fitted 2550-3000), T counted from 7.75
//     a      31 terms (0 fixed), rms of the rest   2777.6 (all 45 free:   2169.9), largest fitted 852991
//     lambda 33 terms (0 fixed), rms of the rest     89.3 (all 45 free:     83.1), largest fitted 58362
//     k      38 terms (0 fixed), rms of the rest     63.5 (all 45 free:     56.2), largest fitted 34518
//     h      40 terms (0 fixed), rms of the rest     54.1 (all 45 free:     49.8), largest fitted 34394
//     q       0 terms (0 fixed), rms of the rest     92.6 (all 45 free:     12.5), largest fitted 52
//     p       0 terms (0 fixed), rms of the rest     97.0 (all 45 free:     12.5), largest fitted 56
#pragma once

#include "core/PlanetTerms.h"

namespace caelivo {

//                                  Me  Ve  E   Ma  J   S   U   N
inline constexpr TermArgument kPlanetArguments[] = {
    {{1, -2, 0, 0, 0, 0, 0, 0}},  // 0 Me-2Ve
    {{1, -3, 0, 0, 0, 0, 0, 0}},  // 1 Me-3Ve
    {{2, -5, 0, 0, 0, 0, 0, 0}},  // 2 2Me-5Ve
    {{0, 0, 0, 0, 2, 0, 0, 0}},  // 3 2J
    {{0, 0, 0, 1, 0, 0, 0, 0}},  // 4 Ma
    {{0, 1, 0, -1, 0, 0, 0, 0}},  // 5 Ve-Ma
    {{0, 0, 1, -1, 0, 0, 0, 0}},  // 6 E-Ma
    {{0, 1, 0, -2, 0, 0, 0, 0}},  // 7 Ve-2Ma
    {{0, 0, 1, -2, 0, 0, 0, 0}},  // 8 E-2Ma
    {{0, 0, 2, -2, 0, 0, 0, 0}},  // 9 2E-2Ma
    {{0, 1, 0, -3, 0, 0, 0, 0}},  // 10 Ve-3Ma
    {{0, 0, 2, -3, 0, 0, 0, 0}},  // 11 2E-3Ma
    {{0, 0, 2, -4, 0, 0, 0, 0}},  // 12 2E-4Ma
    {{0, 0, 3, -5, 0, 0, 0, 0}},  // 13 3E-5Ma
    {{0, 0, 3, -6, 0, 0, 0, 0}},  // 14 3E-6Ma
    {{0, 0, 8, -15, 0, 0, 0, 0}},  // 15 8E-15Ma
    {{0, 0, 0, 1, -1, 0, 0, 0}},  // 16 Ma-J
    {{0, 0, 0, 1, -2, 0, 0, 0}},  // 17 Ma-2J
    {{0, 0, 0, 2, -2, 0, 0, 0}},  // 18 2Ma-2J
    {{0, 0, 0, 3, -2, 0, 0, 0}},  // 19 3Ma-2J
    {{0, 0, 0, 1, -3, 0, 0, 0}},  // 20 Ma-3J
    {{0, 0, 0, 2, -3, 0, 0, 0}},  // 21 2Ma-3J
    {{0, 0, 0, 3, -3, 0, 0, 0}},  // 22 3Ma-3J
    {{0, 0, 0, 3, -4, 0, 0, 0}},  // 23 3Ma-4J
    {{0, 0, 0, 1, 0, -2, 0, 0}},  // 24 Ma-2S
    {{0, 1, 0, 0, 0, 0, 0, 0}},  // 25 Ve
    {{0, 0, 1, 0, 0, 0, 0, 0}},  // 26 E
    {{0, 0, 10, -19, 0, 0, 0, 0}},  // 27 10E-19Ma
    {{0, 0, 0, 0, 1, 0, 0, 0}},  // 28 J
    {{0, 0, 0, 0, 0, 1, 0, 0}},  // 29 S
    {{0, 0, 4, -8, 3, 0, 0, 0}},  // 30 4E-8Ma+3J
    {{0, 2, 0, -7, 8, -6, 0, 0}},  // 31 2Ve-7Ma+8J-6S
    {{0, 1, 0, 0, -1, 0, 0, 0}},  // 32 Ve-J
    {{0, 0, 1, 0, -1, 0, 0, 0}},  // 33 E-J
    {{0, 0, 0, 0, 1, 1, 0, 0}},  // 34 J+S
    {{0, 0, 0, 0, 1, -1, 0, 0}},  // 35 J-S
    {{0, 0, 0, 0, 2, -1, 0, 0}},  // 36 2J-S
    {{0, 0, 0, 0, 0, 2, 0, 0}},  // 37 2S
    {{0, 0, 0, 0, 1, -2, 0, 0}},  // 38 J-2S
    {{0, 0, 0, 0, 2, -2, 0, 0}},  // 39 2J-2S
    {{0, 0, 0, 0, 3, -2, 0, 0}},  // 40 3J-2S
    {{0, 0, 0, 0, 0, 3, 0, 0}},  // 41 3S
    {{0, 0, 0, 0, 1, -3, 0, 0}},  // 42 J-3S
    {{0, 0, 0, 0, 2, -3, 0, 0}},  // 43 2J-3S
    {{0, 0, 0, 0, 3, -3, 0, 0}},  // 44 3J-3S
    {{0, 0, 0, 0, 4, -3, 0, 0}},  // 45 4J-3S
    {{0, 0, 0, 0, 2, -4, 0, 0}},  // 46 2J-4S
    {{0, 0, 0, 0, 3, -4, 0, 0}},  // 47 3J-4S
    {{0, 0, 0, 0, 4, -4, 0, 0}},  // 48 4J-4S
    {{0, 0, 0, 0, 5, -4, 0, 0}},  // 49 5J-4S
    {{0, 0, 0, 0, 2, -5, 0, 0}},  // 50 2J-5S
    {{0, 0, 0, 0, 3, -5, 0, 0}},  // 51 3J-5S
    {{0, 0, 0, 0, 4, -5, 0, 0}},  // 52 4J-5S
    {{0, 0, 0, 0, 5, -5, 0, 0}},  // 53 5J-5S
    {{0, 0, 0, 0, 4, -6, 0, 0}},  // 54 4J-6S
    {{0, 0, 0, 0, 5, -6, 0, 0}},  // 55 5J-6S
    {{0, 0, 0, 0, 6, -6, 0, 0}},  // 56 6J-6S
    {{0, 0, 0, 0, 4, -7, 0, 0}},  // 57 4J-7S
    {{0, 0, 0, 0, 5, -7, 0, 0}},  // 58 5J-7S
    {{0, 0, 0, 0, 6, -7, 0, 0}},  // 59 6J-7S
    {{0, 0, 0, 0, 6, -8, 0, 0}},  // 60 6J-8S
    {{0, 0, 0, 0, 1, -4, 0, 0}},  // 61 J-4S
    {{0, 0, 0, 0, 3, -6, 0, 0}},  // 62 3J-6S
    {{0, 0, 0, 0, 3, -7, 0, 0}},  // 63 3J-7S
    {{0, 0, 0, 0, 3, -8, 0, 0}},  // 64 3J-8S
    {{0, 0, 0, 0, 4, -10, 0, 0}},  // 65 4J-10S
    {{0, 0, 0, 0, 1, 0, -2, 0}},  // 66 J-2U
    {{0, 1, 0, 0, -2, 0, 0, 0}},  // 67 Ve-2J
    {{0, 0, 1, 0, -2, 0, 0, 0}},  // 68 E-2J
    {{0, 1, 0, 0, 0, -1, 0, 0}},  // 69 Ve-S
    {{0, 0, 1, 0, 0, -1, 0, 0}},  // 70 E-S
    {{0, 0, 0, 0, 7, -7, 0, 0}},  // 71 7J-7S
    {{0, 0, 0, 0, 4, -8, 0, 0}},  // 72 4J-8S
    {{0, 0, 0, 0, 7, -8, 0, 0}},  // 73 7J-8S
    {{0, 0, 0, 0, 4, -9, 0, 0}},  // 74 4J-9S
    {{0, 0, 0, 0, 0, 1, -1, 0}},  // 75 S-U
    {{0, 0, 0, 0, 0, 1, -2, 0}},  // 76 S-2U
    {{0, 0, 0, 0, 0, 2, -2, 0}},  // 77 2S-2U
    {{0, 0, 0, 0, 0, 1, -3, 0}},  // 78 S-3U
    {{0, 0, 0, 0, 0, 2, -3, 0}},  // 79 2S-3U
    {{0, 0, 0, 0, 1, -5, 0, 0}},  // 80 J-5S
    {{0, 0, 0, 0, 5, -8, 0, 0}},  // 81 5J-8S
    {{0, 0, 0, 0, 0, 0, 1, 0}},  // 82 U
    {{0, 1, 0, 0, 0, 0, -1, 0}},  // 83 Ve-U
    {{0, 0, 1, 0, 0, 0, -1, 0}},  // 84 E-U
    {{0, 0, 0, 0, 1, 0, -1, 0}},  // 85 J-U
    {{0, 0, 0, 0, 2, 0, -1, 0}},  // 86 2J-U
    {{0, 0, 0, 0, 0, 2, -1, 0}},  // 87 2S-U
    {{0, 0, 0, 0, 0, 0, 2, 0}},  // 88 2U
    {{0, 0, 0, 0, 2, 0, -2, 0}},  // 89 2J-2U
    {{0, 0, 0, 0, 0, 0, 3, 0}},  // 90 3U
    {{0, 0, 0, 0, 1, 0, -3, 0}},  // 91 J-3U
    {{0, 0, 0, 0, 2, 0, -3, 0}},  // 92 2J-3U
    {{0, 0, 0, 0, 0, 3, -3, 0}},  // 93 3S-3U
    {{0, 0, 0, 0, 0, 2, -4, 0}},  // 94 2S-4U
    {{0, 0, 0, 0, 0, 3, -4, 0}},  // 95 3S-4U
    {{0, 0, 0, 0, 0, 4, -4, 0}},  // 96 4S-4U
    {{0, 0, 0, 0, 0, 4, -5, 0}},  // 97 4S-5U
    {{0, 0, 0, 0, 0, 0, 0, 1}},  // 98 N
    {{0, 0, 0, 0, 0, 0, 1, -1}},  // 99 U-N
    {{0, 0, 0, 0, 0, 0, 0, 2}},  // 100 2N
    {{0, 0, 0, 0, 1, 0, 0, -2}},  // 101 J-2N
    {{0, 0, 0, 0, 1, 0, -1, -2}},  // 102 J-U-2N
    {{0, 0, 0, 0, 0, 0, 2, -2}},  // 103 2U-2N
    {{0, 0, 0, 0, 1, 0, -2, 2}},  // 104 J-2U+2N
    {{0, 0, 0, 0, 1, 0, -3, 2}},  // 105 J-3U+2N
    {{0, 0, 0, 0, 0, 1, -4, 2}},  // 106 S-4U+2N
    {{0, 0, 0, 0, 0, 0, 1, -3}},  // 107 U-3N
    {{0, 0, 0, 0, 0, 0, 2, -3}},  // 108 2U-3N
    {{0, 0, 0, 0, 0, 0, 3, -3}},  // 109 3U-3N
    {{0, 0, 0, 0, 0, 0, 3, -4}},  // 110 3U-4N
    {{0, 0, 0, 0, 0, 0, 4, -4}},  // 111 4U-4N
    {{0, 0, 0, 0, 0, 0, 3, -5}},  // 112 3U-5N
    {{0, 0, 0, 0, 0, 0, 5, -5}},  // 113 5U-5N
    {{0, 0, 0, 0, 0, 1, -4, 0}},  // 114 S-4U
    {{0, 0, 0, 0, 0, 3, -5, 0}},  // 115 3S-5U
    {{0, 0, 0, 0, 0, 0, 4, -5}},  // 116 4U-5N
    {{0, 0, 0, 0, 0, 0, 1, -2}},  // 117 U-2N
    {{0, 0, 0, 0, 3, 0, 0, 0}},  // 118 3J
    {{0, 0, 0, 0, 1, 0, 1, 0}},  // 119 J+U
    {{0, 1, 0, 0, 0, 0, -2, 0}},  // 120 Ve-2U
    {{0, 0, 1, 0, 0, 0, -2, 0}},  // 121 E-2U
    {{0, 0, 0, 0, 0, 1, -5, 0}},  // 122 S-5U
    {{0, 0, 0, 0, 0, 4, -6, 0}},  // 123 4S-6U
    {{0, 1, 0, 0, 0, 0, 0, -1}},  // 124 Ve-N
    {{0, 0, 1, 0, 0, 0, 0, -1}},  // 125 E-N
    {{0, 0, 0, 0, 1, 0, 0, -1}},  // 126 J-N
    {{0, 0, 0, 0, 2, 0, 0, -1}},  // 127 2J-N
    {{0, 0, 0, 0, 3, 0, 0, -1}},  // 128 3J-N
    {{0, 0, 0, 0, 0, 1, 0, -1}},  // 129 S-N
    {{0, 0, 0, 0, 0, 2, 0, -1}},  // 130 2S-N
    {{0, 0, 0, 0, 1, -5, 0, 1}},  // 131 J-5S+N
    {{0, 0, 0, 0, 3, -5, 0, -1}},  // 132 3J-5S-N
    {{0, 0, 0, 0, 1, 0, -1, 1}},  // 133 J-U+N
    {{0, 0, 0, 0, 2, 0, 0, -2}},  // 134 2J-2N
    {{0, 0, 0, 0, 0, 1, 0, -2}},  // 135 S-2N
    {{0, 0, 0, 0, 0, 2, 0, -2}},  // 136 2S-2N
    {{0, 0, 0, 0, 0, 2, 0, -3}},  // 137 2S-3N
    {{0, 0, 0, 0, 1, 0, 1, -3}},  // 138 J+U-3N
    {{0, 0, 0, 0, 1, 0, 1, -4}},  // 139 J+U-4N
    {{0, 0, 0, 0, 0, 0, 5, -6}},  // 140 5U-6N
    {{0, 0, 0, 0, 2, -6, 0, 0}},  // 141 2J-6S
    {{0, 0, 0, 0, 1, 0, 0, 1}},  // 142 J+N
    {{0, 1, 0, 0, 0, 0, 0, -2}},  // 143 Ve-2N
    {{0, 0, 1, 0, 0, 0, 0, -2}},  // 144 E-2N
    {{0, 0, 0, 0, 1, 0, 0, -3}},  // 145 J-3N
    {{0, 0, 0, 0, 0, 1, 0, -3}},  // 146 S-3N
};
inline constexpr int kPlanetArgumentCount = 147;

namespace planet_terms {

inline constexpr PeriodicTerm kMercury0A[] = {
    {0, -2, 7},  // Me-2Ve (given)
    {1, 2, 1},  // Me-3Ve (given)
    {2, 3, -2},  // 2Me-5Ve (given)
};
inline constexpr PeriodicTerm kMercury0Lambda[] = {
    {0, 169, 39},  // Me-2Ve (given)
    {1, -15, 23},  // Me-3Ve (given)
    {2, -238, -264},  // 2Me-5Ve (given)
};
inline constexpr PeriodicTerm kMercury0K[] = {
    {0, 45, 0},  // Me-2Ve (given)
    {1, 6, -24},  // Me-3Ve (given)
    {2, -29, -17},  // 2Me-5Ve (given)
    {3, 15, 71},  // 2J (given)
};
inline constexpr PeriodicTerm kMercury0H[] = {
    {0, 0, -46},  // Me-2Ve (given)
    {1, -24, -7},  // Me-3Ve (given)
    {2, -19, 30},  // 2Me-5Ve (given)
    {3, -71, 15},  // 2J (given)
};
inline constexpr TermSegment kMercurySegments[] = {
    {-100.00, 100.00, 0.00,
     {{kMercury0A, 3, nullptr, 0},
      {kMercury0Lambda, 3, nullptr, 0},
      {kMercury0K, 4, nullptr, 0},
      {kMercury0H, 4, nullptr, 0},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
};

inline constexpr PeriodicTerm kMars0A[] = {
    {4, -10, 7},  // Ma
    {5, 141, 0},  // Ve-Ma
    {6, 158, 0},  // E-Ma
    {7, 12, 7},  // Ve-2Ma
    {8, 88, 85},  // E-2Ma
    {9, -42, 0},  // 2E-2Ma
    {10, -5, -14},  // Ve-3Ma
    {11, -45, -33},  // 2E-3Ma
    {12, 18, 60},  // 2E-4Ma
    {13, -8, -27},  // 3E-5Ma
    {14, -6, 16},  // 3E-6Ma
    {15, 1, 3},  // 8E-15Ma
    {16, 104, 5},  // Ma-J
    {17, -181, -122},  // Ma-2J
    {18, 661, 0},  // 2Ma-2J
    {19, 40, -30},  // 3Ma-2J
    {20, -44, 3},  // Ma-3J
    {21, 49, -52},  // 2Ma-3J
    {22, 168, 5},  // 3Ma-3J
    {23, 18, -21},  // 3Ma-4J
    {24, -7, -5},  // Ma-2S
};
inline constexpr PeriodicTerm kMars0Lambda[] = {
    {25, -4, -6},  // Ve
    {26, -3, -2},  // E
    {4, 56, 72},  // Ma
    {5, 0, 65},  // Ve-Ma
    {6, 1, 126},  // E-Ma
    {7, -4, 6},  // Ve-2Ma
    {8, -493, 448},  // E-2Ma
    {9, 0, 74},  // 2E-2Ma
    {10, -294, 112},  // Ve-3Ma
    {11, -73, 98},  // 2E-3Ma
    {12, -200, 61},  // 2E-4Ma
    {13, -62, 18},  // 3E-5Ma
    {14, -33, -13},  // 3E-6Ma
    {15, 69, -18},  // 8E-15Ma
    {27, 1, 0},  // 10E-19Ma
    {28, 175, -35},  // J
    {16, 11, -332},  // Ma-J
    {3, -29, -12},  // 2J
    {17, -329, 466},  // Ma-2J
    {18, 1, -840},  // 2Ma-2J
    {19, -23, -28},  // 3Ma-2J
    {20, 13, 127},  // Ma-3J
    {21, -79, -50},  // 2Ma-3J
    {22, 8, -178},  // 3Ma-3J
    {23, -25, -16},  // 3Ma-4J
    {29, 43, 8},  // S
    {24, -12, 16},  // Ma-2S
};
inline constexpr PeriodicTerm kMars0LambdaTimesT[] = {
    {30, -28, -226},  // 4E-8Ma+3J
};
inline constexpr PeriodicTerm kMars0K[] = {
    {25, 54, 0},  // Ve
    {26, 60, 0},  // E
    {4, -59, 0},  // Ma
    {6, -2, 6},  // E-Ma
    {7, 25, 0},  // Ve-2Ma
    {8, 174, -8},  // E-2Ma
    {10, -24, -17},  // Ve-3Ma
    {11, -60, 0},  // 2E-3Ma
    {12, 82, 60},  // 2E-4Ma
    {13, -29, -22},  // 3E-5Ma
    {14, 8, 27},  // 3E-6Ma
    {15, 5, 4},  // 8E-15Ma
    {27, -5, -1},  // 10E-19Ma
    {28, -462, 14},  // J
    {16, -26, 7},  // Ma-J
    {3, 209, -151},  // 2J
    {17, 822, 6},  // Ma-2J
    {18, -15, -25},  // 2Ma-2J
    {19, 64, 0},  // 3Ma-2J
    {20, 69, -79},  // Ma-3J
    {21, 134, 8},  // 2Ma-3J
    {22, 12, -8},  // 3Ma-3J
    {23, 29, -2},  // 3Ma-4J
    {29, -29, 2},  // S
    {24, 30, 1},  // Ma-2S
};
inline constexpr PeriodicTerm kMars0H[] = {
    {25, 0, 53},  // Ve
    {26, 0, 60},  // E
    {4, 1, -59},  // Ma
    {5, 1, 4},  // Ve-Ma
    {6, 2, 8},  // E-Ma
    {7, 0, -25},  // Ve-2Ma
    {8, -1, -176},  // E-2Ma
    {10, -17, 24},  // Ve-3Ma
    {11, 1, 60},  // 2E-3Ma
    {12, 60, -82},  // 2E-4Ma
    {13, -21, 29},  // 3E-5Ma
    {14, 25, -8},  // 3E-6Ma
    {27, -1, 5},  // 10E-19Ma
    {28, -12, -451},  // J
    {16, -4, 14},  // Ma-J
    {3, 150, 209},  // 2J
    {17, -5, -818},  // Ma-2J
    {18, 4, -37},  // 2Ma-2J
    {19, -1, 63},  // 3Ma-2J
    {20, -79, -67},  // Ma-3J
    {21, 6, -141},  // 2Ma-3J
    {22, 6, -10},  // 3Ma-3J
    {23, -1, -30},  // 3Ma-4J
    {29, -5, -28},  // S
    {24, 0, -30},  // Ma-2S
};
inline constexpr PeriodicTerm kMars1A[] = {
    {4, -10, 6},  // Ma
    {5, 141, 0},  // Ve-Ma
    {6, 158, 0},  // E-Ma
    {7, 12, 7},  // Ve-2Ma
    {8, 91, 81},  // E-2Ma
    {9, -42, 0},  // 2E-2Ma
    {10, -6, -14},  // Ve-3Ma
    {11, -46, -31},  // 2E-3Ma
    {12, 24, 58},  // 2E-4Ma
    {13, -11, -26},  // 3E-5Ma
    {14, -3, 16},  // 3E-6Ma
    {15, 2, 3},  // 8E-15Ma
    {16, 104, 5},  // Ma-J
    {17, -186, -115},  // Ma-2J
    {18, 660, 4},  // 2Ma-2J
    {19, 42, -27},  // 3Ma-2J
    {20, -41, -11},  // Ma-3J
    {21, 45, -66},  // 2Ma-3J
    {22, 153, -5},  // 3Ma-3J
    {23, 18, -21},  // 3Ma-4J
    {24, -7, -5},  // Ma-2S
};
inline constexpr PeriodicTerm kMars1Lambda[] = {
    {25, -3, -6},  // Ve
    {26, 2, -2},  // E
    {4, 53, 75},  // Ma
    {5, 0, 65},  // Ve-Ma
    {6, 1, 126},  // E-Ma
    {7, -4, 6},  // Ve-2Ma
    {8, -470, 464},  // E-2Ma
    {9, 0, 74},  // 2E-2Ma
    {10, -281, 132},  // Ve-3Ma
    {11, -69, 102},  // 2E-3Ma
    {12, -194, 80},  // 2E-4Ma
    {13, -60, 24},  // 3E-5Ma
    {14, -34, -5},  // 3E-6Ma
    {15, 60, -40},  // 8E-15Ma
    {27, 1, 0},  // 10E-19Ma
    {28, 171, -33},  // J
    {16, 12, -332},  // Ma-J
    {3, -28, -16},  // 2J
    {17, -310, 480},  // Ma-2J
    {18, 6, -839},  // 2Ma-2J
    {19, -21, -29},  // 3Ma-2J
    {20, -23, 118},  // Ma-3J
    {21, -98, -44},  // 2Ma-3J
    {22, -3, -160},  // 3Ma-3J
    {23, -24, -16},  // 3Ma-4J
    {29, 40, 13},  // S
    {24, -11, 17},  // Ma-2S
};
inline constexpr PeriodicTerm kMars1LambdaTimesT[] = {
    {30, -60, -273},  // 4E-8Ma+3J
};
inline constexpr PeriodicTerm kMars1K[] = {
    {25, 54, 0},  // Ve
    {26, 60, 0},  // E
    {4, -59, 0},  // Ma
    {6, -2, 5},  // E-Ma
    {7, 25, 0},  // Ve-2Ma
    {8, 169, -4},  // E-2Ma
    {10, -24, -15},  // Ve-3Ma
    {11, -60, 0},  // 2E-3Ma
    {12, 85, 57},  // 2E-4Ma
    {13, -30, -20},  // 3E-5Ma
    {14, 10, 24},  // 3E-6Ma
    {15, 4, 2},  // 8E-15Ma
    {27, -4, 2},  // 10E-19Ma
    {28, -462, 15},  // J
    {16, -27, 6},  // Ma-J
    {3, 215, -142},  // 2J
    {17, 822, 10},  // Ma-2J
    {18, -15, -24},  // 2Ma-2J
    {19, 64, 0},  // 3Ma-2J
    {20, 62, -100},  // Ma-3J
    {21, 121, 0},  // 2Ma-3J
    {22, 1, -8},  // 3Ma-3J
    {23, 29, -1},  // 3Ma-4J
    {29, -29, 1},  // S
    {24, 30, 0},  // Ma-2S
};
inline constexpr PeriodicTerm kMars1H[] = {
    {25, 0, 53},  // Ve
    {26, 1, 60},  // E
    {4, 1, -59},  // Ma
    {6, 2, 9},  // E-Ma
    {7, 0, -25},  // Ve-2Ma
    {8, 3, -174},  // E-2Ma
    {10, -16, 25},  // Ve-3Ma
    {11, 1, 60},  // 2E-3Ma
    {12, 56, -85},  // 2E-4Ma
    {13, -20, 30},  // 3E-5Ma
    {14, 26, -11},  // 3E-6Ma
    {15, 2, -5},  // 8E-15Ma
    {27, 2, 4},  // 10E-19Ma
    {28, -13, -451},  // J
    {16, -5, 14},  // Ma-J
    {3, 142, 216},  // 2J
    {17, 0, -817},  // Ma-2J
    {18, 4, -38},  // 2Ma-2J
    {19, -1, 63},  // 3Ma-2J
    {20, -101, -60},  // Ma-3J
    {21, -2, -128},  // 2Ma-3J
    {22, 7, 1},  // 3Ma-3J
    {23, -1, -30},  // 3Ma-4J
    {29, -4, -27},  // S
    {24, 0, -30},  // Ma-2S
};
inline constexpr PeriodicTerm kMars2A[] = {
    {4, -11, 6},  // Ma
    {5, 141, 0},  // Ve-Ma
    {6, 158, 0},  // E-Ma
    {7, 13, 6},  // Ve-2Ma
    {8, 94, 77},  // E-2Ma
    {9, -42, 0},  // 2E-2Ma
    {10, -7, -13},  // Ve-3Ma
    {11, -48, -29},  // 2E-3Ma
    {12, 29, 56},  // 2E-4Ma
    {13, -13, -25},  // 3E-5Ma
    {14, -1, 17},  // 3E-6Ma
    {15, 3, 2},  // 8E-15Ma
    {16, 104, 5},  // Ma-J
    {17, -192, -107},  // Ma-2J
    {18, 660, 2},  // 2Ma-2J
    {19, 43, -26},  // 3Ma-2J
    {20, -27, -1},  // Ma-3J
    {21, 60, -68},  // 2Ma-3J
    {22, 168, -17},  // 3Ma-3J
    {23, 18, -21},  // 3Ma-4J
    {24, -8, -4},  // Ma-2S
};
inline constexpr PeriodicTerm kMars2Lambda[] = {
    {25, -3, -6},  // Ve
    {26, -2, -3},  // E
    {4, 50, 77},  // Ma
    {5, 0, 65},  // Ve-Ma
    {6, 1, 126},  // E-Ma
    {7, -3, 6},  // Ve-2Ma
    {8, -454, 483},  // E-2Ma
    {9, 0, 74},  // 2E-2Ma
    {10, -269, 151},  // Ve-3Ma
    {11, -65, 105},  // 2E-3Ma
    {12, -187, 97},  // 2E-4Ma
    {13, -58, 29},  // 3E-5Ma
    {14, -34, -3},  // 3E-6Ma
    {15, 45, -57},  // 8E-15Ma
    {27, 1, -1},  // 10E-19Ma
    {28, 167, -32},  // J
    {16, 11, -332},  // Ma-J
    {3, -27, -19},  // 2J
    {17, -288, 495},  // Ma-2J
    {18, 3, -840},  // 2Ma-2J
    {19, -20, -30},  // 3Ma-2J
    {20, 3, 82},  // Ma-3J
    {21, -99, -64},  // 2Ma-3J
    {22, -17, -178},  // 3Ma-3J
    {23, -24, -16},  // 3Ma-4J
    {29, 41, 12},  // S
    {24, -10, 18},  // Ma-2S
};
inline constexpr PeriodicTerm kMars2LambdaTimesT[] = {
    {30, 44, -261},  // 4E-8Ma+3J
};
inline constexpr PeriodicTerm kMars2K[] = {
    {25, 54, 0},  // Ve
    {26, 60, 0},  // E
    {4, -59, 0},  // Ma
    {6, -2, 5},  // E-Ma
    {7, 25, 0},  // Ve-2Ma
    {8, 172, -6},  // E-2Ma
    {10, -24, -15},  // Ve-3Ma
    {11, -60, 0},  // 2E-3Ma
    {12, 87, 53},  // 2E-4Ma
    {13, -31, -19},  // 3E-5Ma
    {14, 13, 24},  // 3E-6Ma
    {15, 6, 1},  // 8E-15Ma
    {27, -2, 4},  // 10E-19Ma
    {28, -462, 13},  // J
    {16, -27, 6},  // Ma-J
    {3, 222, -132},  // 2J
    {17, 823, 7},  // Ma-2J
    {18, -16, -22},  // 2Ma-2J
    {19, 64, 0},  // 3Ma-2J
    {20, 84, -102},  // Ma-3J
    {21, 134, -10},  // 2Ma-3J
    {22, 6, -19},  // 3Ma-3J
    {23, 29, -2},  // 3Ma-4J
    {29, -28, 2},  // S
    {24, 30, 0},  // Ma-2S
};
inline constexpr PeriodicTerm kMars2H[] = {
    {25, 0, 53},  // Ve
    {26, 0, 60},  // E
    {4, 1, -58},  // Ma
    {6, 2, 9},  // E-Ma
    {7, 0, -25},  // Ve-2Ma
    {8, 0, -178},  // E-2Ma
    {10, -15, 25},  // Ve-3Ma
    {11, 1, 60},  // 2E-3Ma
    {12, 53, -88},  // 2E-4Ma
    {13, -19, 31},  // 3E-5Ma
    {14, 24, -12},  // 3E-6Ma
    {15, 0, -5},  // 8E-15Ma
    {27, 4, 2},  // 10E-19Ma
    {28, -13, -451},  // J
    {16, -5, 15},  // Ma-J
    {3, 132, 222},  // 2J
    {17, -2, -816},  // Ma-2J
    {18, 3, -39},  // 2Ma-2J
    {19, -1, 63},  // 3Ma-2J
    {20, -103, -83},  // Ma-3J
    {21, -12, -141},  // 2Ma-3J
    {22, -4, -2},  // 3Ma-3J
    {23, -1, -30},  // 3Ma-4J
    {29, -4, -27},  // S
    {24, 0, -30},  // Ma-2S
};
inline constexpr PeriodicTerm kMars3A[] = {
    {18, 660, 2},  // 2Ma-2J (given)
    {4, -11, 5},  // Ma
    {5, 141, 0},  // Ve-Ma
    {6, 158, 0},  // E-Ma
    {7, 13, 6},  // Ve-2Ma
    {8, 97, 73},  // E-2Ma
    {9, -42, 1},  // 2E-2Ma
    {10, -8, -13},  // Ve-3Ma
    {11, -49, -27},  // 2E-3Ma
    {12, 33, 54},  // 2E-4Ma
    {13, -15, -24},  // 3E-5Ma
    {14, 1, 17},  // 3E-6Ma
    {15, 3, 1},  // 8E-15Ma
    {16, 104, 5},  // Ma-J
    {17, -196, -100},  // Ma-2J
    {19, 44, -24},  // 3Ma-2J
    {20, -37, 14},  // Ma-3J
    {21, 57, -53},  // 2Ma-3J
    {22, 174, 0},  // 3Ma-3J
    {23, 18, -21},  // 3Ma-4J
    {24, -8, -4},  // Ma-2S
};
inline constexpr PeriodicTerm kMars3Lambda[] = {
    {30, -2613, 788},  // 4E-8Ma+3J (given)
    {31, -598, 662},  // 2Ve-7Ma+8J-6S (given)
    {25, -3, -6},  // Ve
    {26, 0, -5},  // E
    {4, 47, 79},  // Ma
    {5, 0, 65},  // Ve-Ma
    {6, 1, 127},  // E-Ma
    {7, -3, 6},  // Ve-2Ma
    {8, -432, 503},  // E-2Ma
    {9, 1, 74},  // 2E-2Ma
    {10, -256, 168},  // Ve-3Ma
    {11, -61, 108},  // 2E-3Ma
    {12, -181, 112},  // 2E-4Ma
    {13, -55, 34},  // 3E-5Ma
    {14, -35, 2},  // 3E-6Ma
    {15, 30, -66},  // 8E-15Ma
    {28, 166, -30},  // J
    {16, 11, -332},  // Ma-J
    {3, -25, -21},  // 2J
    {17, -270, 507},  // Ma-2J
    {18, 3, -840},  // 2Ma-2J
    {19, -19, -31},  // 3Ma-2J
    {20, 41, 110},  // Ma-3J
    {21, -79, -60},  // 2Ma-3J
    {22, 3, -186},  // 3Ma-3J
    {23, -25, -16},  // 3Ma-4J
    {29, 38, 15},  // S
    {24, -9, 18},  // Ma-2S
};
inline constexpr PeriodicTerm kMars3LambdaTimesT[] = {
    {30, -1, 32},  // 4E-8Ma+3J (given)
};
inline constexpr PeriodicTerm kMars3K[] = {
    {17, 823, 8},  // Ma-2J (given)
    {25, 53, 0},  // Ve
    {26, 60, 0},  // E
    {4, -59, 1},  // Ma
    {6, -2, 5},  // E-Ma
    {7, 25, 0},  // Ve-2Ma
    {8, 172, -3},  // E-2Ma
    {10, -25, -13},  // Ve-3Ma
    {11, -60, 0},  // 2E-3Ma
    {12, 89, 50},  // 2E-4Ma
    {13, -32, -18},  // 3E-5Ma
    {14, 14, 23},  // 3E-6Ma
    {15, 5, -1},  // 8E-15Ma
    {27, 0, 4},  // 10E-19Ma
    {28, -463, 14},  // J
    {16, -27, 5},  // Ma-J
    {3, 227, -124},  // 2J
    {18, -16, -21},  // 2Ma-2J
    {19, 64, 0},  // 3Ma-2J
    {20, 80, -80},  // Ma-3J
    {21, 139, 5},  // 2Ma-3J
    {22, 14, -11},  // 3Ma-3J
    {23, 29, -2},  // 3Ma-4J
    {29, -28, 2},  // S
    {24, 30, 0},  // Ma-2S
};
inline constexpr PeriodicTerm kMars3H[] = {
    {17, -2, -816},  // Ma-2J (given)
    {25, 0, 54},  // Ve
    {26, 0, 60},  // E
    {4, 0, -58},  // Ma
    {5, 1, 4},  // Ve-Ma
    {6, 2, 9},  // E-Ma
    {7, 0, -25},  // Ve-2Ma
    {8, 2, -177},  // E-2Ma
    {10, -14, 25},  // Ve-3Ma
    {11, 1, 60},  // 2E-3Ma
    {12, 50, -89},  // 2E-4Ma
    {13, -17, 32},  // 3E-5Ma
    {14, 23, -14},  // 3E-6Ma
    {15, 0, -5},  // 8E-15Ma
    {28, -15, -452},  // J
    {16, -6, 15},  // Ma-J
    {3, 124, 228},  // 2J
    {18, 2, -40},  // 2Ma-2J
    {19, -1, 63},  // 3Ma-2J
    {20, -81, -79},  // Ma-3J
    {21, 2, -147},  // 2Ma-3J
    {22, 3, -11},  // 3Ma-3J
    {23, -1, -30},  // 3Ma-4J
    {29, -4, -28},  // S
    {24, 0, -29},  // Ma-2S
};
inline constexpr PeriodicTerm kMars4A[] = {
    {4, -11, 5},  // Ma
    {5, 141, 0},  // Ve-Ma
    {6, 158, 0},  // E-Ma
    {7, 13, 5},  // Ve-2Ma
    {8, 100, 70},  // E-2Ma
    {9, -42, 0},  // 2E-2Ma
    {10, -9, -12},  // Ve-3Ma
    {11, -50, -25},  // 2E-3Ma
    {12, 37, 52},  // 2E-4Ma
    {13, -17, -23},  // 3E-5Ma
    {14, 3, 17},  // 3E-6Ma
    {15, 3, 0},  // 8E-15Ma
    {16, 104, 5},  // Ma-J
    {17, -200, -93},  // Ma-2J
    {18, 660, 1},  // 2Ma-2J
    {19, 45, -23},  // 3Ma-2J
    {20, -51, 6},  // Ma-3J
    {21, 43, -55},  // 2Ma-3J
    {22, 158, 6},  // 3Ma-3J
    {23, 18, -21},  // 3Ma-4J
    {24, -8, -4},  // Ma-2S
};
inline constexpr PeriodicTerm kMars4Lambda[] = {
    {25, -2, -7},  // Ve
    {26, -2, -1},  // E
    {4, 44, 81},  // Ma
    {5, 0, 65},  // Ve-Ma
    {6, 1, 126},  // E-Ma
    {7, -3, 6},  // Ve-2Ma
    {8, -412, 518},  // E-2Ma
    {9, 0, 74},  // 2E-2Ma
    {10, -242, 181},  // Ve-3Ma
    {11, -57, 110},  // 2E-3Ma
    {12, -173, 126},  // 2E-4Ma
    {13, -53, 38},  // 3E-5Ma
    {14, -36, 8},  // 3E-6Ma
    {15, 11, -73},  // 8E-15Ma
    {27, 0, 0},  // 10E-19Ma
    {28, 165, -28},  // J
    {16, 11, -332},  // Ma-J
    {3, -24, -24},  // 2J
    {17, -251, 518},  // Ma-2J
    {18, 2, -840},  // 2Ma-2J
    {19, -17, -32},  // 3Ma-2J
    {20, 22, 143},  // Ma-3J
    {21, -81, -40},  // 2Ma-3J
    {22, 9, -166},  // 3Ma-3J
    {23, -24, -16},  // 3Ma-4J
    {29, 40, 16},  // S
    {24, -9, 18},  // Ma-2S
};
inline constexpr PeriodicTerm kMars4LambdaTimesT[] = {
    {30, -414, -320},  // 4E-8Ma+3J
};
inline constexpr PeriodicTerm kMars4K[] = {
    {25, 54, 0},  // Ve
    {26, 60, 0},  // E
    {4, -59, 0},  // Ma
    {6, -3, 4},  // E-Ma
    {7, 25, 0},  // Ve-2Ma
    {8, 171, -7},  // E-2Ma
    {10, -25, -13},  // Ve-3Ma
    {11, -59, 0},  // 2E-3Ma
    {12, 92, 47},  // 2E-4Ma
    {13, -33, -17},  // 3E-5Ma
    {14, 17, 21},  // 3E-6Ma
    {15, 6, -2},  // 8E-15Ma
    {27, 3, 4},  // 10E-19Ma
    {28, -463, 13},  // J
    {16, -28, 4},  // Ma-J
    {3, 233, -115},  // 2J
    {17, 823, 6},  // Ma-2J
    {18, -16, -19},  // 2Ma-2J
    {19, 64, 0},  // 3Ma-2J
    {20, 58, -83},  // Ma-3J
    {21, 125, 10},  // 2Ma-3J
    {22, 7, -3},  // 3Ma-3J
    {23, 29, -1},  // 3Ma-4J
    {29, -28, 1},  // S
    {24, 30, 0},  // Ma-2S
};
inline constexpr PeriodicTerm kMars4H[] = {
    {25, 0, 53},  // Ve
    {26, 0, 60},  // E
    {4, 0, -58},  // Ma
    {6, 1, 9},  // E-Ma
    {7, 0, -25},  // Ve-2Ma
    {8, -2, -175},  // E-2Ma
    {10, -13, 25},  // Ve-3Ma
    {11, 1, 60},  // 2E-3Ma
    {12, 47, -92},  // 2E-4Ma
    {13, -16, 33},  // 3E-5Ma
    {14, 23, -16},  // 3E-6Ma
    {15, -2, -4},  // 8E-15Ma
    {27, 4, -3},  // 10E-19Ma
    {28, -13, -452},  // J
    {16, -6, 15},  // Ma-J
    {3, 115, 232},  // 2J
    {17, -3, -816},  // Ma-2J
    {18, 2, -41},  // 2Ma-2J
    {19, -1, 63},  // 3Ma-2J
    {20, -83, -58},  // Ma-3J
    {21, 7, -133},  // 2Ma-3J
    {22, 11, -5},  // 3Ma-3J
    {23, -1, -30},  // 3Ma-4J
    {29, -4, -28},  // S
    {24, 0, -29},  // Ma-2S
};
inline constexpr PeriodicTerm kMars5A[] = {
    {4, -11, 5},  // Ma
    {5, 141, 0},  // Ve-Ma
    {6, 158, 0},  // E-Ma
    {7, 13, 5},  // Ve-2Ma
    {8, 101, 67},  // E-2Ma
    {9, -43, 1},  // 2E-2Ma
    {10, -9, -11},  // Ve-3Ma
    {11, -51, -24},  // 2E-3Ma
    {12, 40, 50},  // 2E-4Ma
    {13, -18, -23},  // 3E-5Ma
    {14, 4, 17},  // 3E-6Ma
    {15, 3, 0},  // 8E-15Ma
    {16, 104, 5},  // Ma-J
    {17, -202, -89},  // Ma-2J
    {18, 659, 6},  // 2Ma-2J
    {19, 45, -22},  // 3Ma-2J
    {20, -47, -5},  // Ma-3J
    {21, 42, -67},  // 2Ma-3J
    {22, 150, -4},  // 3Ma-3J
    {23, 18, -21},  // 3Ma-4J
    {24, -8, -3},  // Ma-2S
};
inline constexpr PeriodicTerm kMars5Lambda[] = {
    {25, -2, -6},  // Ve
    {26, -1, -3},  // E
    {4, 42, 82},  // Ma
    {5, 0, 65},  // Ve-Ma
    {6, 1, 126},  // E-Ma
    {7, -3, 6},  // Ve-2Ma
    {8, -399, 523},  // E-2Ma
    {9, 1, 74},  // 2E-2Ma
    {10, -233, 192},  // Ve-3Ma
    {11, -55, 112},  // 2E-3Ma
    {12, -168, 134},  // 2E-4Ma
    {13, -51, 41},  // 3E-5Ma
    {14, -35, 9},  // 3E-6Ma
    {15, -2, -71},  // 8E-15Ma
    {27, 0, 0},  // 10E-19Ma
    {28, 163, -26},  // J
    {16, 12, -332},  // Ma-J
    {3, -22, -24},  // 2J
    {17, -243, 522},  // Ma-2J
    {18, 8, -838},  // 2Ma-2J
    {19, -17, -32},  // 3Ma-2J
    {20, -6, 134},  // Ma-3J
    {21, -97, -39},  // 2Ma-3J
    {22, -2, -157},  // 3Ma-3J
    {23, -24, -16},  // 3Ma-4J
    {29, 36, 19},  // S
    {24, -8, 19},  // Ma-2S
};
inline constexpr PeriodicTerm kMars5LambdaTimesT[] = {
    {30, -382, -144},  // 4E-8Ma+3J
};
inline constexpr PeriodicTerm kMars5K[] = {
    {25, 53, 0},  // Ve
    {26, 60, 0},  // E
    {4, -59, 1},  // Ma
    {6, -2, 4},  // E-Ma
    {7, 25, 0},  // Ve-2Ma
    {8, 171, -4},  // E-2Ma
    {10, -25, -12},  // Ve-3Ma
    {11, -59, 0},  // 2E-3Ma
    {12, 92, 45},  // 2E-4Ma
    {13, -33, -16},  // 3E-5Ma
    {14, 17, 21},  // 3E-6Ma
    {15, 4, -1},  // 8E-15Ma
    {27, 3, 2},  // 10E-19Ma
    {28, -462, 14},  // J
    {16, -28, 4},  // Ma-J
    {3, 234, -112},  // 2J
    {17, 823, 13},  // Ma-2J
    {18, -17, -19},  // 2Ma-2J
    {19, 64, 0},  // 3Ma-2J
    {20, 58, -102},  // Ma-3J
    {21, 118, 1},  // 2Ma-3J
    {22, -1, -7},  // 3Ma-3J
    {23, 29, -1},  // 3Ma-4J
    {29, -28, 1},  // S
    {24, 30, 0},  // Ma-2S
};
inline constexpr PeriodicTerm kMars5H[] = {
    {25, 0, 54},  // Ve
    {26, 0, 60},  // E
    {4, 0, -58},  // Ma
    {5, 1, 4},  // Ve-Ma
    {6, 1, 10},  // E-Ma
    {7, 0, -25},  // Ve-2Ma
    {8, 1, -178},  // E-2Ma
    {10, -13, 25},  // Ve-3Ma
    {11, 0, 60},  // 2E-3Ma
    {12, 44, -92},  // 2E-4Ma
    {13, -15, 33},  // 3E-5Ma
    {14, 21, -18},  // 3E-6Ma
    {15, -4, -5},  // 8E-15Ma
    {28, -15, -450},  // J
    {16, -7, 15},  // Ma-J
    {3, 111, 234},  // 2J
    {17, 4, -815},  // Ma-2J
    {18, 2, -41},  // 2Ma-2J
    {19, -1, 63},  // 3Ma-2J
    {20, -101, -55},  // Ma-3J
    {21, -1, -126},  // 2Ma-3J
    {22, 7, 2},  // 3Ma-3J
    {23, 0, -30},  // 3Ma-4J
    {29, -4, -28},  // S
    {24, -1, -29},  // Ma-2S
};
inline constexpr TermSegment kMarsSegments[] = {
    {-100.00, -13.00, -16.24,
     {{kMars0A, 21, nullptr, 0},
      {kMars0Lambda, 27, kMars0LambdaTimesT, 1},
      {kMars0K, 25, nullptr, 0},
      {kMars0H, 25, nullptr, 0},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{1, 1, 0}, {2120, -261, -64}, {263, -43, 1}, {146, -30, 2}, {34, -8, 1}, {-10, 3, 0}}},
    {-14.00, -7.00, -10.50,
     {{kMars1A, 21, nullptr, 0},
      {kMars1Lambda, 27, kMars1LambdaTimesT, 1},
      {kMars1K, 25, nullptr, 0},
      {kMars1H, 25, nullptr, 0},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{2, -1, 0}, {-2143, -415, 46}, {77, -17, 2}, {13, -13, 3}, {5, -3, 0}, {2, 1, 0}}},
    {-8.00, -2.00, -5.00,
     {{kMars2A, 21, nullptr, 0},
      {kMars2Lambda, 27, kMars2LambdaTimesT, 1},
      {kMars2K, 25, nullptr, 0},
      {kMars2H, 25, nullptr, 0},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{-2, 0, 0}, {-1392, 543, 62}, {7, -11, 2}, {9, -2, -2}, {-2, 0, 0}, {1, 0, 0}}},
    {-3.00, 3.00, 0.00,
     {{kMars3A, 21, nullptr, 0},
      {kMars3Lambda, 28, kMars3LambdaTimesT, 1},
      {kMars3K, 25, nullptr, 0},
      {kMars3H, 25, nullptr, 0},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{0, 1, 0}, {223, 5, 1}, {4, 5, 0}, {-12, 1, 1}, {0, 0, 0}, {0, 0, 0}}},
    {2.00, 7.00, 4.50,
     {{kMars4A, 21, nullptr, 0},
      {kMars4Lambda, 27, kMars4LambdaTimesT, 1},
      {kMars4K, 25, nullptr, 0},
      {kMars4H, 25, nullptr, 0},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{3, 0, 0}, {791, -561, 70}, {2, -3, 1}, {-7, -10, -3}, {-1, -1, 0}, {1, 1, 0}}},
    {6.00, 100.00, 7.75,
     {{kMars5A, 21, nullptr, 0},
      {kMars5Lambda, 27, kMars5LambdaTimesT, 1},
      {kMars5K, 25, nullptr, 0},
      {kMars5H, 25, nullptr, 0},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{2, -1, 0}, {-2062, -309, 118}, {3, 5, 1}, {-70, -22, 0}, {-8, -4, 0}, {7, 3, 0}}},
};

inline constexpr PeriodicTerm kJupiter0A[] = {
    {28, -153, 107},  // J
    {32, 717, -2},  // Ve-J
    {33, 781, -2},  // E-J
    {34, -73, -39},  // J+S
    {35, 2059, 47},  // J-S
    {36, -90, -93},  // 2J-S
    {37, -113, -44},  // 2S
    {38, -2899, -637},  // J-2S
    {39, 6905, 88},  // 2J-2S
    {40, 183, -65},  // 3J-2S
    {41, 118, -63},  // 3S
    {42, -123, -561},  // J-3S
    {43, -707, -2129},  // 2J-3S
    {44, 3118, 42},  // 3J-3S
    {45, 142, -56},  // 4J-3S
    {46, -540, 425},  // 2J-4S
    {47, -365, -1161},  // 3J-4S
    {48, 1467, 8},  // 4J-4S
    {49, 102, -35},  // 5J-4S
    {50, -3198, 303},  // 2J-5S
    {51, -269, 195},  // 3J-5S
    {52, -193, -665},  // 4J-5S
    {53, 706, -5},  // 5J-5S
    {54, -180, 124},  // 4J-6S
    {55, -96, -384},  // 5J-6S
    {56, 341, -9},  // 6J-6S
    {57, -84, -46},  // 4J-7S
    {58, -106, 75},  // 5J-7S
    {59, -60, -213},  // 6J-7S
    {60, -70, 46},  // 6J-8S
};
inline constexpr PeriodicTerm kJupiter0ATimesT[] = {
    {38, -5, 7},  // J-2S
    {50, 361, 279},  // 2J-5S
};
inline constexpr PeriodicTerm kJupiter0Lambda[] = {
    {26, 1, -7},  // E
    {28, 96, 133},  // J
    {32, 0, 128},  // Ve-J
    {33, 0, 133},  // E-J
    {29, 427, 205},  // S
    {34, -22, 34},  // J+S
    {35, 54, -2376},  // J-S
    {36, -26, 43},  // 2J-S
    {37, -43, 77},  // 2S
    {38, -1577, 5484},  // J-2S
    {39, 45, -3223},  // 2J-2S
    {40, -23, -40},  // 3J-2S
    {41, -29, -56},  // 3S
    {42, 476, -218},  // J-3S
    {43, -1269, 494},  // 2J-3S
    {44, 23, -1173},  // 3J-3S
    {45, -18, -32},  // 4J-3S
    {61, -11, 17},  // J-4S
    {46, 467, 521},  // 2J-4S
    {47, -494, 181},  // 3J-4S
    {48, 7, -485},  // 4J-4S
    {49, -11, -24},  // 5J-4S
    {50, 22546, -42109},  // 2J-5S
    {51, 115, 135},  // 3J-5S
    {52, -238, 79},  // 4J-5S
    {53, 2, -214},  // 5J-5S
    {62, 20, -37},  // 3J-6S
    {54, 55, 69},  // 4J-6S
    {55, -122, 35},  // 5J-6S
    {56, -1, -97},  // 6J-6S
    {63, 16, -99},  // 3J-7S
    {57, -22, 37},  // 4J-7S
    {58, 28, 35},  // 5J-7S
    {59, -63, 20},  // 6J-7S
    {64, -10, -6},  // 3J-8S
    {60, 16, 21},  // 6J-8S
    {65, -604, -98},  // 4J-10S
    {66, 4, 10},  // J-2U
};
inline constexpr PeriodicTerm kJupiter0LambdaTimesT[] = {
    {38, 37, 53},  // J-2S
    {50, 859, 870},  // 2J-5S
};
inline constexpr PeriodicTerm kJupiter0K[] = {
    {25, 98, 0},  // Ve
    {26, 104, 0},  // E
    {28, -303, -10},  // J
    {67, 36, 0},  // Ve-2J
    {68, 40, 0},  // E-2J
    {29, -844, -13},  // S
    {34, 22, -31},  // J+S
    {35, -25, 41},  // J-S
    {36, -61, -3},  // 2J-S
    {37, 147, -67},  // 2S
    {38, 6570, 30},  // J-2S
    {39, -24, 0},  // 2J-2S
    {40, 146, 1},  // 3J-2S
    {41, 1, 18},  // 3S
    {42, 548, 1314},  // J-3S
    {43, 1074, 28},  // 2J-3S
    {44, -3, -47},  // 3J-3S
    {45, 82, -1},  // 4J-3S
    {61, 56, -46},  // J-4S
    {46, -211, -637},  // 2J-4S
    {47, 374, 13},  // 3J-4S
    {48, 0, -35},  // 4J-4S
    {49, 42, 1},  // 5J-4S
    {50, 2467, -1900},  // 2J-5S
    {51, -60, -200},  // 3J-5S
    {52, 153, 8},  // 4J-5S
    {53, 1, -23},  // 5J-5S
    {62, -72, 53},  // 3J-6S
    {54, -23, -92},  // 4J-6S
    {55, 67, 4},  // 5J-6S
    {56, 1, -15},  // 6J-6S
    {63, -62, -37},  // 3J-7S
    {57, -28, 22},  // 4J-7S
    {58, -14, -48},  // 5J-7S
    {59, 29, 4},  // 6J-7S
    {64, 27, -22},  // 3J-8S
    {60, -8, -25},  // 6J-8S
    {65, -63, -22},  // 4J-10S
    {66, 27, 0},  // J-2U
};
inline constexpr PeriodicTerm kJupiter0KTimesT[] = {
    {50, 66, 112},  // 2J-5S
};
inline constexpr PeriodicTerm kJupiter0H[] = {
    {25, 0, 98},  // Ve
    {26, 0, 104},  // E
    {28, -5, -276},  // J
    {67, 0, -36},  // Ve-2J
    {68, 0, -40},  // E-2J
    {29, -34, -766},  // S
    {34, 20, 2},  // J+S
    {35, -102, 63},  // J-S
    {36, -3, -48},  // 2J-S
    {37, 45, 103},  // 2S
    {38, 129, -6371},  // J-2S
    {39, -48, -50},  // 2J-2S
    {40, -5, 152},  // 3J-2S
    {41, -19, 0},  // 3S
    {42, 1206, -362},  // J-3S
    {43, 9, -1046},  // 2J-3S
    {44, 18, -41},  // 3J-3S
    {45, -2, 86},  // 4J-3S
    {61, -48, -54},  // J-4S
    {46, -621, 200},  // 2J-4S
    {47, -1, -378},  // 3J-4S
    {48, 18, -27},  // 4J-4S
    {49, 0, 47},  // 5J-4S
    {50, -3486, -2230},  // 2J-5S
    {51, -198, 64},  // 3J-5S
    {52, -4, -161},  // 4J-5S
    {53, 13, -16},  // 5J-5S
    {62, 51, 73},  // 3J-6S
    {54, -92, 27},  // 4J-6S
    {55, -4, -73},  // 5J-6S
    {56, 8, -10},  // 6J-6S
    {63, -34, 75},  // 3J-7S
    {57, 21, 30},  // 4J-7S
    {58, -45, 12},  // 5J-7S
    {59, -5, -35},  // 6J-7S
    {64, -22, -23},  // 3J-8S
    {60, -23, 6},  // 6J-8S
    {65, 26, 21},  // 4J-10S
    {66, 1, -26},  // J-2U
};
inline constexpr PeriodicTerm kJupiter0HTimesT[] = {
    {50, 110, 359},  // 2J-5S
};
inline constexpr PeriodicTerm kJupiter1A[] = {
    {28, -183, 87},  // J
    {32, 717, 0},  // Ve-J
    {33, 781, 1},  // E-J
    {34, -29, -77},  // J+S
    {35, 2049, 64},  // J-S
    {36, -91, -95},  // 2J-S
    {37, -42, -103},  // 2S
    {38, -2998, -502},  // J-2S
    {39, 6906, 41},  // 2J-2S
    {40, 188, -63},  // 3J-2S
    {41, 129, -36},  // 3S
    {42, -198, -498},  // J-3S
    {43, -899, -2033},  // 2J-3S
    {44, 3116, -36},  // 3J-3S
    {45, 142, -55},  // 4J-3S
    {46, -437, 512},  // 2J-4S
    {47, -479, -1108},  // 3J-4S
    {48, 1464, -37},  // 4J-4S
    {49, 94, -47},  // 5J-4S
    {50, -2280, -1060},  // 2J-5S
    {51, -218, 244},  // 3J-5S
    {52, -275, -624},  // 4J-5S
    {53, 701, -31},  // 5J-5S
    {54, -132, 137},  // 4J-6S
    {55, -163, -343},  // 5J-6S
    {56, 340, -24},  // 6J-6S
    {57, -94, -24},  // 4J-7S
    {58, -94, 88},  // 5J-7S
    {59, -93, -201},  // 6J-7S
    {60, -62, 58},  // 6J-8S
};
inline constexpr PeriodicTerm kJupiter1ATimesT[] = {
    {38, -46, 8},  // J-2S
    {50, -137, -35},  // 2J-5S
};
inline constexpr PeriodicTerm kJupiter1Lambda[] = {
    {26, 2, -7},  // E
    {28, 83, 152},  // J
    {32, 0, 128},  // Ve-J
    {33, 0, 133},  // E-J
    {29, 383, 286},  // S
    {34, -38, 14},  // J+S
    {35, 48, -2376},  // J-S
    {36, -26, 45},  // 2J-S
    {37, -81, 30},  // 2S
    {38, -1324, 5725},  // J-2S
    {39, 22, -3224},  // 2J-2S
    {40, -22, -40},  // 3J-2S
    {41, -15, -62},  // 3S
    {42, 432, -261},  // J-3S
    {43, -1208, 614},  // 2J-3S
    {44, -6, -1173},  // 3J-3S
    {45, -18, -32},  // 4J-3S
    {61, -3, 21},  // J-4S
    {46, 557, 415},  // 2J-4S
    {47, -471, 230},  // 3J-4S
    {48, -7, -485},  // 4J-4S
    {49, -14, -21},  // 5J-4S
    {50, 17883, -51804},  // 2J-5S
    {51, 141, 105},  // 3J-5S
    {52, -222, 109},  // 4J-5S
    {53, -6, -213},  // 5J-5S
    {62, 7, -37},  // 3J-6S
    {54, 60, 49},  // 4J-6S
    {55, -109, 56},  // 5J-6S
    {56, -5, -97},  // 6J-6S
    {63, -14, -81},  // 3J-7S
    {57, -13, 43},  // 4J-7S
    {58, 34, 30},  // 5J-7S
    {59, -59, 29},  // 6J-7S
    {64, -7, 7},  // 3J-8S
    {60, 20, 18},  // 6J-8S
    {65, -89, 254},  // 4J-10S
    {66, 5, 13},  // J-2U
};
inline constexpr PeriodicTerm kJupiter1LambdaTimesT[] = {
    {38, 28, 47},  // J-2S
    {50, -550, -988},  // 2J-5S
};
inline constexpr PeriodicTerm kJupiter1K[] = {
    {25, 98, 0},  // Ve
    {26, 104, 0},  // E
    {28, -295, -14},  // J
    {67, 36, 0},  // Ve-2J
    {68, 40, 0},  // E-2J
    {29, -819, -27},  // S
    {34, 27, -29},  // J+S
    {35, -16, 33},  // J-S
    {36, -57, -5},  // 2J-S
    {37, 159, -59},  // 2S
    {38, 6526, -37},  // J-2S
    {39, -22, 1},  // 2J-2S
    {40, 147, -3},  // 3J-2S
    {41, -1, 17},  // 3S
    {42, 665, 1229},  // J-3S
    {43, 1073, 9},  // 2J-3S
    {44, -10, -48},  // 3J-3S
    {45, 83, -4},  // 4J-3S
    {61, 42, -56},  // J-4S
    {46, -271, -601},  // 2J-4S
    {47, 375, 6},  // 3J-4S
    {48, -4, -36},  // 4J-4S
    {49, 46, -3},  // 5J-4S
    {50, 4295, 529},  // 2J-5S
    {51, -81, -189},  // 3J-5S
    {52, 153, 3},  // 4J-5S
    {53, -2, -24},  // 5J-5S
    {62, -52, 59},  // 3J-6S
    {54, -37, -84},  // 4J-6S
    {55, 67, 2},  // 5J-6S
    {56, -1, -14},  // 6J-6S
    {63, -79, -26},  // 3J-7S
    {57, -24, 26},  // 4J-7S
    {58, -21, -45},  // 5J-7S
    {59, 30, 0},  // 6J-7S
    {64, -15, -1},  // 3J-8S
    {60, -12, -24},  // 6J-8S
    {65, 10, -57},  // 4J-10S
    {66, 29, -1},  // J-2U
};
inline constexpr PeriodicTerm kJupiter1KTimesT[] = {
    {50, 776, -500},  // 2J-5S
};
inline constexpr PeriodicTerm kJupiter1H[] = {
    {25, 0, 98},  // Ve
    {26, 0, 104},  // E
    {28, -14, -283},  // J
    {67, 0, -36},  // Ve-2J
    {68, 0, -40},  // E-2J
    {29, -57, -786},  // S
    {34, 20, 1},  // J+S
    {35, -97, 76},  // J-S
    {36, -7, -52},  // 2J-S
    {37, 40, 106},  // 2S
    {38, 129, -6423},  // J-2S
    {39, -48, -48},  // 2J-2S
    {40, -5, 150},  // 3J-2S
    {41, -20, -1},  // 3S
    {42, 1174, -462},  // J-3S
    {43, -2, -1051},  // 2J-3S
    {44, 13, -39},  // 3J-3S
    {45, -1, 85},  // 4J-3S
    {61, -56, -46},  // J-4S
    {46, -598, 263},  // 2J-4S
    {47, -8, -378},  // 3J-4S
    {48, 14, -28},  // 4J-4S
    {49, 0, 44},  // 5J-4S
    {50, -3610, -3796},  // 2J-5S
    {51, -191, 85},  // 3J-5S
    {52, -9, -160},  // 4J-5S
    {53, 11, -18},  // 5J-5S
    {62, 57, 54},  // 3J-6S
    {54, -84, 41},  // 4J-6S
    {55, -7, -72},  // 5J-6S
    {56, 7, -11},  // 6J-6S
    {63, -11, 70},  // 3J-7S
    {57, 26, 26},  // 4J-7S
    {58, -42, 18},  // 5J-7S
    {59, -4, -35},  // 6J-7S
    {64, -8, 15},  // 3J-8S
    {60, -22, 9},  // 6J-8S
    {65, 23, 95},  // 4J-10S
    {66, -1, -28},  // J-2U
};
inline constexpr PeriodicTerm kJupiter1HTimesT[] = {
    {50, -350, 261},  // 2J-5S
};
inline constexpr PeriodicTerm kJupiter2A[] = {
    {28, -182, 103},  // J
    {32, 717, -1},  // Ve-J
    {33, 781, -1},  // E-J
    {29, -41, 89},  // S
    {34, -75, -97},  // J+S
    {35, 2073, 45},  // J-S
    {36, -90, -79},  // 2J-S
    {37, -119, -141},  // 2S
    {38, -3134, -380},  // J-2S
    {39, 6876, 71},  // 2J-2S
    {40, 195, -47},  // 3J-2S
    {41, 155, -26},  // 3S
    {42, -209, -442},  // J-3S
    {43, -1005, -1930},  // 2J-3S
    {44, 3120, 10},  // 3J-3S
    {45, 147, -28},  // 4J-3S
    {46, -357, 546},  // 2J-4S
    {47, -525, -1054},  // 3J-4S
    {48, 1469, -12},  // 4J-4S
    {49, 99, -22},  // 5J-4S
    {50, -9201, -1858},  // 2J-5S
    {51, -191, 257},  // 3J-5S
    {52, -300, -614},  // 4J-5S
    {53, 706, -18},  // 5J-5S
    {54, -104, 166},  // 4J-6S
    {55, -178, -358},  // 5J-6S
    {56, 340, -18},  // 6J-6S
    {58, -72, 94},  // 5J-7S
    {59, -95, -195},  // 6J-7S
    {65, -114, -39},  // 4J-10S
};
inline constexpr PeriodicTerm kJupiter2ATimesT[] = {
    {38, 16, 47},  // J-2S
    {50, -282, 1687},  // 2J-5S
};
inline constexpr PeriodicTerm kJupiter2Lambda[] = {
    {26, 2, -7},  // E
    {28, 91, 159},  // J
    {32, 0, 128},  // Ve-J
    {33, 0, 133},  // E-J
    {29, 418, 295},  // S
    {34, -49, 34},  // J+S
    {35, 49, -2380},  // J-S
    {36, -21, 45},  // 2J-S
    {37, -106, 78},  // 2S
    {38, -1110, 5979},  // J-2S
    {39, 33, -3224},  // 2J-2S
    {40, -18, -43},  // 3J-2S
    {41, -4, -65},  // 3S
    {42, 375, -296},  // J-3S
    {43, -1146, 674},  // 2J-3S
    {44, 11, -1174},  // 3J-3S
    {45, -16, -36},  // 4J-3S
    {61, -1, 23},  // J-4S
    {46, 589, 344},  // 2J-4S
    {47, -446, 252},  // 3J-4S
    {48, 0, -486},  // 4J-4S
    {49, -7, -23},  // 5J-4S
    {50, 2869, -58037},  // 2J-5S
    {51, 145, 89},  // 3J-5S
    {52, -219, 118},  // 4J-5S
    {53, -3, -214},  // 5J-5S
    {62, 0, -36},  // 3J-6S
    {54, 72, 37},  // 4J-6S
    {55, -115, 62},  // 5J-6S
    {56, -4, -97},  // 6J-6S
    {63, -24, -70},  // 3J-7S
    {57, -5, 44},  // 4J-7S
    {58, 36, 23},  // 5J-7S
    {59, -58, 31},  // 6J-7S
    {64, -1, 12},  // 3J-8S
    {60, 20, 14},  // 6J-8S
    {65, -9, 397},  // 4J-10S
    {66, 8, 15},  // J-2U
};
inline constexpr PeriodicTerm kJupiter2LambdaTimesT[] = {
    {38, 59, 22},  // J-2S
    {50, -2206, 60},  // 2J-5S
};
inline constexpr PeriodicTerm kJupiter2K[] = {
    {25, 98, 0},  // Ve
    {26, 104, 0},  // E
    {28, -307, -21},  // J
    {67, 36, 0},  // Ve-2J
    {68, 40, 0},  // E-2J
    {29, -851, -44},  // S
    {34, 32, -26},  // J+S
    {35, -14, 43},  // J-S
    {36, -62, -10},  // 2J-S
    {37, 172, -50},  // 2S
    {38, 6562, -45},  // J-2S
    {39, -21, 6},  // 2J-2S
    {40, 146, -4},  // 3J-2S
    {41, -3, 18},  // 3S
    {42, 743, 1158},  // J-3S
    {43, 1069, 15},  // 2J-3S
    {44, -10, -38},  // 3J-3S
    {45, 82, -4},  // 4J-3S
    {61, 37, -59},  // J-4S
    {46, -297, -570},  // 2J-4S
    {47, 373, 10},  // 3J-4S
    {48, -5, -30},  // 4J-4S
    {49, 41, -5},  // 5J-4S
    {50, 572, -5021},  // 2J-5S
    {51, -86, -179},  // 3J-5S
    {52, 156, 6},  // 4J-5S
    {53, -3, -20},  // 5J-5S
    {62, -42, 64},  // 3J-6S
    {54, -40, -84},  // 4J-6S
    {55, 69, 3},  // 5J-6S
    {56, -2, -12},  // 6J-6S
    {63, -88, 4},  // 3J-7S
    {57, -18, 26},  // 4J-7S
    {58, -24, -42},  // 5J-7S
    {59, 33, 2},  // 6J-7S
    {64, -19, -45},  // 3J-8S
    {60, -13, -22},  // 6J-8S
    {65, 4, -49},  // 4J-10S
    {66, 27, -3},  // J-2U
};
inline constexpr PeriodicTerm kJupiter2KTimesT[] = {
    {50, -658, 249},  // 2J-5S
};
inline constexpr PeriodicTerm kJupiter2H[] = {
    {25, 0, 98},  // Ve
    {26, 0, 104},  // E
    {28, -18, -278},  // J
    {67, 0, -36},  // Ve-2J
    {68, 0, -40},  // E-2J
    {29, -68, -770},  // S
    {34, 20, 0},  // J+S
    {35, -97, 77},  // J-S
    {36, -10, -48},  // 2J-S
    {37, 39, 106},  // 2S
    {38, 162, -6386},  // J-2S
    {39, -46, -50},  // 2J-2S
    {40, -8, 154},  // 3J-2S
    {41, -19, -4},  // 3S
    {42, 1147, -523},  // J-3S
    {43, 8, -1037},  // 2J-3S
    {44, 19, -43},  // 3J-3S
    {45, -3, 86},  // 4J-3S
    {61, -58, -36},  // J-4S
    {46, -567, 293},  // 2J-4S
    {47, -5, -372},  // 3J-4S
    {48, 19, -30},  // 4J-4S
    {49, -4, 48},  // 5J-4S
    {50, -6417, -3132},  // 2J-5S
    {51, -180, 94},  // 3J-5S
    {52, -6, -159},  // 4J-5S
    {53, 13, -19},  // 5J-5S
    {62, 73, 43},  // 3J-6S
    {54, -84, 44},  // 4J-6S
    {55, -5, -72},  // 5J-6S
    {56, 9, -12},  // 6J-6S
    {63, -7, 62},  // 3J-7S
    {57, 28, 20},  // 4J-7S
    {58, -40, 17},  // 5J-7S
    {59, -5, -32},  // 6J-7S
    {64, -39, 6},  // 3J-8S
    {60, -21, 8},  // 6J-8S
    {65, -23, -18},  // 4J-10S
    {66, -3, -27},  // J-2U
};
inline constexpr PeriodicTerm kJupiter2HTimesT[] = {
    {50, -279, 882},  // 2J-5S
};
inline constexpr PeriodicTerm kJupiter3A[] = {
    {39, 6907, 51},  // 2J-2S (given)
    {28, -196, 70},  // J
    {32, 717, 0},  // Ve-J
    {33, 781, 0},  // E-J
    {34, -21, -74},  // J+S
    {35, 2040, 61},  // J-S
    {36, -84, -88},  // 2J-S
    {37, -28, -90},  // 2S
    {38, -3206, -271},  // J-2S
    {40, 206, -47},  // 3J-2S
    {41, 131, 20},  // 3S
    {42, -212, -548},  // J-3S
    {43, -1147, -1857},  // 2J-3S
    {44, 3103, -22},  // 3J-3S
    {45, 159, -41},  // 4J-3S
    {46, -269, 584},  // 2J-4S
    {47, -616, -1018},  // 3J-4S
    {48, 1457, -30},  // 4J-4S
    {49, 113, -41},  // 5J-4S
    {50, -2749, 225},  // 2J-5S
    {51, -143, 279},  // 3J-5S
    {52, -346, -566},  // 4J-5S
    {53, 699, -27},  // 5J-5S
    {54, -102, 176},  // 4J-6S
    {55, -185, -323},  // 5J-6S
    {56, 335, -19},  // 6J-6S
    {57, -95, 18},  // 4J-7S
    {58, -63, 111},  // 5J-7S
    {59, -114, -178},  // 6J-7S
    {60, -42, 69},  // 6J-8S
};
inline constexpr PeriodicTerm kJupiter3ATimesT[] = {
    {38, 18, -22},  // J-2S (given)
    {50, -28, 98},  // 2J-5S (given)
};
inline constexpr PeriodicTerm kJupiter3Lambda[] = {
    {50, -8924, -56652},  // 2J-5S (given)
    {26, 2, -7},  // E
    {28, 68, 164},  // J
    {32, 0, 128},  // Ve-J
    {33, 0, 133},  // E-J
    {29, 341, 318},  // S
    {34, -37, 10},  // J+S
    {35, 47, -2377},  // J-S
    {36, -25, 43},  // 2J-S
    {37, -75, 17},  // 2S
    {38, -904, 6165},  // J-2S
    {39, 24, -3226},  // 2J-2S
    {40, -18, -46},  // 3J-2S
    {41, 10, -62},  // 3S
    {42, 381, -337},  // J-3S
    {43, -1099, 766},  // 2J-3S
    {44, -1, -1169},  // 3J-3S
    {45, -14, -37},  // 4J-3S
    {61, 4, 21},  // J-4S
    {46, 629, 244},  // 2J-4S
    {47, -431, 290},  // 3J-4S
    {48, -5, -482},  // 4J-4S
    {49, -13, -26},  // 5J-4S
    {51, 156, 63},  // 3J-5S
    {52, -200, 135},  // 4J-5S
    {53, -5, -212},  // 5J-5S
    {62, -9, -37},  // 3J-6S
    {54, 75, 36},  // 4J-6S
    {55, -102, 64},  // 5J-6S
    {56, -4, -95},  // 6J-6S
    {63, -52, -79},  // 3J-7S
    {57, 5, 44},  // 4J-7S
    {58, 41, 18},  // 5J-7S
    {59, -53, 35},  // 6J-7S
    {64, -1, -7},  // 3J-8S
    {60, 23, 11},  // 6J-8S
    {65, 191, 538},  // 4J-10S
    {66, 2, 13},  // J-2U
};
inline constexpr PeriodicTerm kJupiter3LambdaTimesT[] = {
    {38, 44, 38},  // J-2S (given)
    {50, -2196, 646},  // 2J-5S (given)
};
inline constexpr PeriodicTerm kJupiter3K[] = {
    {38, 6529, -43},  // J-2S (given)
    {25, 98, 0},  // Ve
    {26, 104, 0},  // E
    {28, -292, -15},  // J
    {67, 36, 0},  // Ve-2J
    {68, 40, 0},  // E-2J
    {29, -812, -27},  // S
    {34, 32, -20},  // J+S
    {35, -9, 28},  // J-S
    {36, -55, -6},  // 2J-S
    {37, 177, -35},  // 2S
    {39, -17, 4},  // 2J-2S
    {40, 147, -3},  // 3J-2S
    {41, -4, 18},  // 3S
    {42, 819, 1084},  // J-3S
    {43, 1079, 9},  // 2J-3S
    {44, -8, -45},  // 3J-3S
    {45, 82, -4},  // 4J-3S
    {61, 25, -63},  // J-4S
    {46, -343, -553},  // 2J-4S
    {47, 379, 7},  // 3J-4S
    {48, -4, -33},  // 4J-4S
    {49, 46, 0},  // 5J-4S
    {50, 1629, -3483},  // 2J-5S
    {51, -102, -177},  // 3J-5S
    {52, 154, 5},  // 4J-5S
    {53, -2, -21},  // 5J-5S
    {62, -40, 72},  // 3J-6S
    {54, -42, -81},  // 4J-6S
    {55, 68, 4},  // 5J-6S
    {56, -1, -14},  // 6J-6S
    {63, -71, 9},  // 3J-7S
    {57, -15, 30},  // 4J-7S
    {58, -27, -40},  // 5J-7S
    {59, 28, 3},  // 6J-7S
    {64, 6, 0},  // 3J-8S
    {60, -15, -21},  // 6J-8S
    {65, -16, 58},  // 4J-10S
    {66, 30, 0},  // J-2U
};
inline constexpr PeriodicTerm kJupiter3KTimesT[] = {
    {50, -98, -31},  // 2J-5S (given)
};
inline constexpr PeriodicTerm kJupiter3H[] = {
    {38, 148, -6426},  // J-2S (given)
    {25, 0, 98},  // Ve
    {26, 0, 104},  // E
    {28, -15, -282},  // J
    {67, 0, -36},  // Ve-2J
    {68, 0, -40},  // E-2J
    {29, -54, -790},  // S
    {34, 23, 1},  // J+S
    {35, -88, 82},  // J-S
    {36, -9, -53},  // 2J-S
    {37, 41, 111},  // 2S
    {39, -45, -52},  // 2J-2S
    {40, -6, 148},  // 3J-2S
    {41, -18, -7},  // 3S
    {42, 1114, -611},  // J-3S
    {43, 0, -1055},  // 2J-3S
    {44, 10, -50},  // 3J-3S
    {45, -2, 83},  // 4J-3S
    {61, -62, -30},  // J-4S
    {46, -547, 338},  // 2J-4S
    {47, -10, -378},  // 3J-4S
    {48, 12, -35},  // 4J-4S
    {49, 2, 42},  // 5J-4S
    {50, -3551, -1625},  // 2J-5S
    {51, -175, 111},  // 3J-5S
    {52, -10, -157},  // 4J-5S
    {53, 9, -22},  // 5J-5S
    {62, 75, 42},  // 3J-6S
    {54, -80, 47},  // 4J-6S
    {55, -9, -71},  // 5J-6S
    {56, 6, -13},  // 6J-6S
    {63, 17, 77},  // 3J-7S
    {57, 33, 16},  // 4J-7S
    {58, -40, 21},  // 5J-7S
    {59, -6, -35},  // 6J-7S
    {64, 3, 5},  // 3J-8S
    {60, -21, 10},  // 6J-8S
    {65, 47, 12},  // 4J-10S
    {66, 1, -30},  // J-2U
};
inline constexpr PeriodicTerm kJupiter3HTimesT[] = {
    {50, -31, 97},  // 2J-5S (given)
};
inline constexpr PeriodicTerm kJupiter4A[] = {
    {28, -203, 84},  // J
    {32, 717, -1},  // Ve-J
    {33, 781, -1},  // E-J
    {29, -52, 79},  // S
    {34, -44, -110},  // J+S
    {35, 2083, 46},  // J-S
    {36, -86, -70},  // 2J-S
    {37, -79, -175},  // 2S
    {38, -3307, -165},  // J-2S
    {39, 6856, 73},  // 2J-2S
    {40, 215, -31},  // 3J-2S
    {41, 164, 34},  // 3S
    {42, -243, -402},  // J-3S
    {43, -1207, -1735},  // 2J-3S
    {44, 3117, -1},  // 3J-3S
    {45, 146, -7},  // 4J-3S
    {46, -204, 593},  // 2J-4S
    {47, -641, -955},  // 3J-4S
    {48, 1466, -10},  // 4J-4S
    {49, 101, -9},  // 5J-4S
    {50, 272, 3352},  // 2J-5S
    {51, -113, 286},  // 3J-5S
    {52, -371, -565},  // 4J-5S
    {53, 702, -19},  // 5J-5S
    {54, -58, 148},  // 4J-6S
    {55, -217, -311},  // 5J-6S
    {56, 340, -15},  // 6J-6S
    {58, -49, 104},  // 5J-7S
    {59, -116, -184},  // 6J-7S
    {65, 68, 140},  // 4J-10S
};
inline constexpr PeriodicTerm kJupiter4ATimesT[] = {
    {38, 21, 64},  // J-2S
    {50, 950, -482},  // 2J-5S
};
inline constexpr PeriodicTerm kJupiter4Lambda[] = {
    {26, 2, -7},  // E
    {28, 72, 172},  // J
    {32, 0, 128},  // Ve-J
    {33, 0, 133},  // E-J
    {29, 373, 350},  // S
    {34, -56, 22},  // J+S
    {35, 48, -2381},  // J-S
    {36, -20, 44},  // 2J-S
    {37, -126, 44},  // 2S
    {38, -714, 6340},  // J-2S
    {39, 31, -3228},  // 2J-2S
    {40, -13, -47},  // 3J-2S
    {41, 21, -56},  // 3S
    {42, 389, -339},  // J-3S
    {43, -1028, 803},  // 2J-3S
    {44, 6, -1175},  // 3J-3S
    {45, -11, -38},  // 4J-3S
    {61, 7, 19},  // J-4S
    {46, 634, 176},  // 2J-4S
    {47, -401, 298},  // 3J-4S
    {48, 1, -485},  // 4J-4S
    {49, -3, -23},  // 5J-4S
    {50, -14970, -46350},  // 2J-5S
    {51, 162, 50},  // 3J-5S
    {52, -202, 144},  // 4J-5S
    {53, -2, -214},  // 5J-5S
    {62, -10, -33},  // 3J-6S
    {54, 66, 20},  // 4J-6S
    {55, -99, 74},  // 5J-6S
    {56, -3, -97},  // 6J-6S
    {63, -76, -60},  // 3J-7S
    {57, 11, 43},  // 4J-7S
    {58, 38, 13},  // 5J-7S
    {59, -54, 37},  // 6J-7S
    {64, -21, 15},  // 3J-8S
    {60, 21, 10},  // 6J-8S
    {65, 388, 635},  // 4J-10S
    {66, 4, 13},  // J-2U
};
inline constexpr PeriodicTerm kJupiter4LambdaTimesT[] = {
    {38, 57, 63},  // J-2S
    {50, 202, 85},  // 2J-5S
};
inline constexpr PeriodicTerm kJupiter4K[] = {
    {25, 98, 0},  // Ve
    {26, 104, 0},  // E
    {28, -301, -23},  // J
    {67, 36, 0},  // Ve-2J
    {68, 40, 0},  // E-2J
    {29, -837, -52},  // S
    {34, 35, -16},  // J+S
    {35, -5, 41},  // J-S
    {36, -61, -13},  // 2J-S
    {37, 182, -27},  // 2S
    {38, 6523, -62},  // J-2S
    {39, -18, 10},  // 2J-2S
    {40, 148, -4},  // 3J-2S
    {41, -6, 16},  // 3S
    {42, 872, 1007},  // J-3S
    {43, 1066, 12},  // 2J-3S
    {44, -15, -31},  // 3J-3S
    {45, 83, -5},  // 4J-3S
    {61, 19, -61},  // J-4S
    {46, -356, -515},  // 2J-4S
    {47, 372, 9},  // 3J-4S
    {48, -8, -25},  // 4J-4S
    {49, 41, -8},  // 5J-4S
    {50, 1387, -2928},  // 2J-5S
    {51, -106, -164},  // 3J-5S
    {52, 157, 6},  // 4J-5S
    {53, -4, -18},  // 5J-5S
    {62, -27, 58},  // 3J-6S
    {54, -47, -71},  // 4J-6S
    {55, 69, 3},  // 5J-6S
    {56, -2, -11},  // 6J-6S
    {63, -65, 32},  // 3J-7S
    {57, -11, 26},  // 4J-7S
    {58, -29, -37},  // 5J-7S
    {59, 36, 2},  // 6J-7S
    {64, -42, -19},  // 3J-8S
    {60, -16, -19},  // 6J-8S
    {65, 22, 69},  // 4J-10S
    {66, 28, -1},  // J-2U
};
inline constexpr PeriodicTerm kJupiter4KTimesT[] = {
    {50, 85, -109},  // 2J-5S
};
inline constexpr PeriodicTerm kJupiter4H[] = {
    {25, 0, 98},  // Ve
    {26, 0, 104},  // E
    {28, -18, -285},  // J
    {67, 0, -36},  // Ve-2J
    {68, 0, -40},  // E-2J
    {29, -77, -788},  // S
    {34, 24, 2},  // J+S
    {35, -83, 83},  // J-S
    {36, -13, -52},  // 2J-S
    {37, 39, 112},  // 2S
    {38, 182, -6424},  // J-2S
    {39, -42, -51},  // 2J-2S
    {40, -8, 152},  // 3J-2S
    {41, -19, -8},  // 3S
    {42, 1066, -668},  // J-3S
    {43, 13, -1033},  // 2J-3S
    {44, 20, -47},  // 3J-3S
    {45, -4, 86},  // 4J-3S
    {61, -70, -20},  // J-4S
    {46, -512, 354},  // 2J-4S
    {47, -5, -368},  // 3J-4S
    {48, 18, -33},  // 4J-4S
    {49, -5, 47},  // 5J-4S
    {50, 1114, -3104},  // 2J-5S
    {51, -162, 115},  // 3J-5S
    {52, -6, -157},  // 4J-5S
    {53, 13, -21},  // 5J-5S
    {62, 65, 25},  // 3J-6S
    {54, -70, 53},  // 4J-6S
    {55, -4, -72},  // 5J-6S
    {56, 8, -13},  // 6J-6S
    {63, 11, 62},  // 3J-7S
    {57, 28, 11},  // 4J-7S
    {58, -38, 22},  // 5J-7S
    {59, -4, -30},  // 6J-7S
    {64, -21, 23},  // 3J-8S
    {60, -20, 10},  // 6J-8S
    {65, 50, -100},  // 4J-10S
    {66, 1, -29},  // J-2U
};
inline constexpr PeriodicTerm kJupiter4HTimesT[] = {
    {50, -633, -814},  // 2J-5S
};
inline constexpr PeriodicTerm kJupiter5A[] = {
    {28, -208, 53},  // J
    {32, 717, 2},  // Ve-J
    {33, 781, 3},  // E-J
    {34, 0, -65},  // J+S
    {35, 2037, 93},  // J-S
    {36, -71, -106},  // 2J-S
    {37, 1, -87},  // 2S
    {38, -3314, -118},  // J-2S
    {39, 6914, 28},  // 2J-2S
    {40, 217, -41},  // 3J-2S
    {41, 104, 45},  // 3S
    {42, -349, -373},  // J-3S
    {43, -1347, -1664},  // 2J-3S
    {44, 3108, -98},  // 3J-3S
    {45, 162, -37},  // 4J-3S
    {46, -92, 624},  // 2J-4S
    {47, -730, -908},  // 3J-4S
    {48, 1458, -80},  // 4J-4S
    {49, 98, -55},  // 5J-4S
    {51, -64, 294},  // 3J-5S
    {52, -429, -490},  // 4J-5S
    {53, 695, -55},  // 5J-5S
    {54, -16, 168},  // 4J-6S
    {55, -265, -268},  // 5J-6S
    {56, 334, -39},  // 6J-6S
    {57, -70, 34},  // 4J-7S
    {58, -30, 108},  // 5J-7S
    {59, -148, -157},  // 6J-7S
    {60, -26, 70},  // 6J-8S
    {65, -82, 401},  // 4J-10S
};
inline constexpr PeriodicTerm kJupiter5ATimesT[] = {
    {38, -68, 12},  // J-2S
    {50, -1054, 113},  // 2J-5S
};
inline constexpr PeriodicTerm kJupiter5Lambda[] = {
    {25, 2, -7},  // Ve
    {26, 2, -7},  // E
    {28, 55, 174},  // J
    {32, 0, 128},  // Ve-J
    {33, 0, 133},  // E-J
    {29, 296, 365},  // S
    {34, -33, -1},  // J+S
    {35, 41, -2378},  // J-S
    {36, -33, 39},  // 2J-S
    {37, -73, -9},  // 2S
    {38, -554, 6400},  // J-2S
    {39, 17, -3228},  // 2J-2S
    {40, -17, -49},  // 3J-2S
    {41, 23, -50},  // 3S
    {42, 181, -292},  // J-3S
    {43, -977, 886},  // 2J-3S
    {44, -30, -1172},  // 3J-3S
    {45, -13, -38},  // 4J-3S
    {61, 6, 14},  // J-4S
    {46, 648, 84},  // 2J-4S
    {47, -382, 340},  // 3J-4S
    {48, -22, -484},  // 4J-4S
    {49, -17, -21},  // 5J-4S
    {51, 165, 20},  // 3J-5S
    {52, -172, 165},  // 4J-5S
    {53, -13, -212},  // 5J-5S
    {62, -20, -29},  // 3J-6S
    {54, 71, 1},  // 4J-6S
    {55, -85, 89},  // 5J-6S
    {56, -9, -96},  // 6J-6S
    {63, -107, 30},  // 3J-7S
    {57, 14, 34},  // 4J-7S
    {58, 39, 7},  // 5J-7S
    {59, -45, 45},  // 6J-7S
    {64, -25, -3},  // 3J-8S
    {60, 23, 6},  // 6J-8S
    {65, 1318, -1055},  // 4J-10S
    {66, 2, 14},  // J-2U
};
inline constexpr PeriodicTerm kJupiter5LambdaTimesT[] = {
    {38, -75, 73},  // J-2S
    {50, 11481, -3399},  // 2J-5S
};
inline constexpr PeriodicTerm kJupiter5K[] = {
    {25, 98, 0},  // Ve
    {26, 104, 0},  // E
    {28, -290, -7},  // J
    {33, -2, -1},  // E-J
    {67, 36, 0},  // Ve-2J
    {68, 40, 0},  // E-2J
    {29, -801, -10},  // S
    {34, 27, -21},  // J+S
    {35, 3, 15},  // J-S
    {36, -56, 1},  // 2J-S
    {37, 169, -28},  // 2S
    {38, 6501, -65},  // J-2S
    {39, -15, 5},  // 2J-2S
    {40, 149, -4},  // 3J-2S
    {41, -9, 16},  // 3S
    {42, 896, 970},  // J-3S
    {43, 1079, -11},  // 2J-3S
    {44, -17, -46},  // 3J-3S
    {45, 83, -5},  // 4J-3S
    {61, 9, -64},  // J-4S
    {46, -413, -483},  // 2J-4S
    {47, 381, -2},  // 3J-4S
    {48, -11, -32},  // 4J-4S
    {49, 53, -3},  // 5J-4S
    {51, -128, -154},  // 3J-5S
    {52, 155, -1},  // 4J-5S
    {53, -7, -21},  // 5J-5S
    {62, -5, 72},  // 3J-6S
    {54, -63, -67},  // 4J-6S
    {55, 69, 2},  // 5J-6S
    {56, -4, -12},  // 6J-6S
    {63, -55, 25},  // 3J-7S
    {57, -8, 32},  // 4J-7S
    {58, -31, -35},  // 5J-7S
    {59, 27, -3},  // 6J-7S
    {64, -21, 9},  // 3J-8S
    {60, -17, -19},  // 6J-8S
    {65, 165, 107},  // 4J-10S
    {66, 28, 0},  // J-2U
};
inline constexpr PeriodicTerm kJupiter5KTimesT[] = {
    {50, 820, 526},  // 2J-5S
};
inline constexpr PeriodicTerm kJupiter5H[] = {
    {25, 0, 98},  // Ve
    {26, 0, 104},  // E
    {28, -18, -285},  // J
    {33, 0, 4},  // E-J
    {67, 0, -36},  // Ve-2J
    {68, 0, -40},  // E-2J
    {29, -61, -800},  // S
    {34, 20, 10},  // J+S
    {35, -85, 78},  // J-S
    {36, -6, -53},  // 2J-S
    {37, 27, 131},  // 2S
    {38, 132, -6478},  // J-2S
    {39, -42, -53},  // 2J-2S
    {40, -1, 147},  // 3J-2S
    {41, -16, -9},  // 3S
    {42, 1023, -724},  // J-3S
    {43, -13, -1059},  // 2J-3S
    {44, 2, -47},  // 3J-3S
    {45, 2, 82},  // 4J-3S
    {61, -67, -7},  // J-4S
    {46, -497, 396},  // 2J-4S
    {47, -16, -377},  // 3J-4S
    {48, 6, -35},  // 4J-4S
    {49, 2, 36},  // 5J-4S
    {51, -158, 128},  // 3J-5S
    {52, -15, -158},  // 4J-5S
    {53, 5, -22},  // 5J-5S
    {62, 76, 7},  // 3J-6S
    {54, -67, 64},  // 4J-6S
    {55, -12, -70},  // 5J-6S
    {56, 3, -14},  // 6J-6S
    {63, 31, 54},  // 3J-7S
    {57, 34, 9},  // 4J-7S
    {58, -32, 29},  // 5J-7S
    {59, -3, -37},  // 6J-7S
    {64, -3, 17},  // 3J-8S
    {60, -16, 16},  // 6J-8S
    {65, -20, -245},  // 4J-10S
    {66, 0, -29},  // J-2U
};
inline constexpr PeriodicTerm kJupiter5HTimesT[] = {
    {50, 350, -1102},  // 2J-5S
};
inline constexpr TermSegment kJupiterSegments[] = {
    {-100.00, -13.00, -16.24,
     {{kJupiter0A, 30, kJupiter0ATimesT, 2},
      {kJupiter0Lambda, 38, kJupiter0LambdaTimesT, 2},
      {kJupiter0K, 39, kJupiter0KTimesT, 1},
      {kJupiter0H, 39, kJupiter0HTimesT, 1},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{-1876, -62, 190}, {-15097, -9, 1463}, {-703, 55, 95}, {-1088, 145, 130}, {-13, -7, 13}, {14, -27, -2}}},
    {-14.00, -7.00, -10.50,
     {{kJupiter1A, 30, kJupiter1ATimesT, 2},
      {kJupiter1Lambda, 38, kJupiter1LambdaTimesT, 2},
      {kJupiter1K, 39, kJupiter1KTimesT, 1},
      {kJupiter1H, 39, kJupiter1HTimesT, 1},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{-235, 204, 22}, {7801, -170, -711}, {4054, 51, -406}, {-1394, -65, 149}, {76, -24, -7}, {61, 16, -9}}},
    {-8.00, -2.00, -5.00,
     {{kJupiter2A, 30, kJupiter2ATimesT, 2},
      {kJupiter2Lambda, 38, kJupiter2LambdaTimesT, 2},
      {kJupiter2K, 39, kJupiter2KTimesT, 1},
      {kJupiter2H, 39, kJupiter2HTimesT, 1},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{6900, 395, -732}, {-754, 30, 54}, {2135, -492, -224}, {3463, 100, -359}, {18, 27, -1}, {-72, 0, 13}}},
    {-3.00, 3.00, 0.00,
     {{kJupiter3A, 30, kJupiter3ATimesT, 2},
      {kJupiter3Lambda, 38, kJupiter3LambdaTimesT, 2},
      {kJupiter3K, 39, kJupiter3KTimesT, 1},
      {kJupiter3H, 39, kJupiter3HTimesT, 1},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{-190, 79, 30}, {64, 173, 3}, {25, 12, -3}, {-128, 10, 20}, {-39, -27, 7}, {70, -13, -12}}},
    {2.00, 7.00, 4.50,
     {{kJupiter4A, 30, kJupiter4ATimesT, 2},
      {kJupiter4Lambda, 38, kJupiter4LambdaTimesT, 2},
      {kJupiter4K, 39, kJupiter4KTimesT, 1},
      {kJupiter4H, 39, kJupiter4HTimesT, 1},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{-2387, 1261, 271}, {-2559, 2881, 226}, {-200, 279, 9}, {-4801, -688, 545}, {50, 33, -9}, {-67, 18, 14}}},
    {6.00, 100.00, 7.75,
     {{kJupiter5A, 30, kJupiter5ATimesT, 2},
      {kJupiter5Lambda, 38, kJupiter5LambdaTimesT, 2},
      {kJupiter5K, 39, kJupiter5KTimesT, 1},
      {kJupiter5H, 39, kJupiter5HTimesT, 1},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{495, 1032, -368}, {52295, -9064, -5417}, {1735, -1462, -245}, {3418, 802, -242}, {40, -39, -4}, {83, 16, -17}}},
};

inline constexpr PeriodicTerm kSaturn0A[] = {
    {28, 215, -250},  // J
    {3, 247, 118},  // 2J
    {29, -6862, 12231},  // S
    {69, 1733, 7},  // Ve-S
    {70, 1855, 8},  // E-S
    {34, 439, 121},  // J+S
    {35, 336288, 670},  // J-S
    {36, 13502, 2757},  // 2J-S
    {37, 263, -461},  // 2S
    {38, 29288, -21517},  // J-2S
    {39, -30677, -1293},  // 2J-2S
    {40, -479, 93},  // 3J-2S
    {41, -488, 248},  // 3S
    {42, -1883, 7785},  // J-3S
    {43, 5561, 14363},  // 2J-3S
    {44, -14219, -147},  // 3J-3S
    {45, -456, 182},  // 4J-3S
    {61, 3414, 1736},  // J-4S
    {46, 4096, -4759},  // 2J-4S
    {47, 2288, 7195},  // 3J-4S
    {48, -6735, -26},  // 4J-4S
    {50, 58423, 23152},  // 2J-5S
    {51, 2017, -1513},  // 3J-5S
    {52, 1161, 3800},  // 4J-5S
    {53, -3242, 37},  // 5J-5S
    {62, -3587, -2128},  // 3J-6S
    {54, 1148, -892},  // 4J-6S
    {55, 514, 2159},  // 5J-6S
    {56, -1589, 44},  // 6J-6S
    {63, -690, 220},  // 3J-7S
    {57, 190, 101},  // 4J-7S
    {58, 665, -481},  // 5J-7S
    {59, 329, 1147},  // 6J-7S
    {71, -766, 39},  // 7J-7S
    {72, 233, 16},  // 4J-8S
    {60, 439, -281},  // 6J-8S
    {73, 179, 622},  // 7J-8S
    {74, 339, 192},  // 4J-9S
    {65, 5700, -2170},  // 4J-10S
    {75, 374, -74},  // S-U
    {76, -189, 539},  // S-2U
    {77, 1332, 0},  // 2S-2U
    {78, 27323, 37366},  // S-3U
    {79, -513, 1451},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn0ATimesT[] = {
    {50, 19684, -31962},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn0Lambda[] = {
    {26, 13, -1},  // E
    {28, 1540, -495},  // J
    {3, 102, -33},  // 2J
    {29, -632, -901},  // S
    {69, -1, 176},  // Ve-S
    {70, -1, 184},  // E-S
    {34, 49, -82},  // J+S
    {35, -175, 25975},  // J-S
    {36, -161, 944},  // 2J-S
    {37, 168, -197},  // 2S
    {38, 3940, -13150},  // J-2S
    {39, -86, 7110},  // 2J-2S
    {40, 54, 90},  // 3J-2S
    {41, 66, 127},  // 3S
    {42, -1171, 511},  // J-3S
    {43, 2976, -1219},  // 2J-3S
    {44, -41, 2656},  // 3J-3S
    {45, 41, 75},  // 4J-3S
    {61, 139, -238},  // J-4S
    {46, -1201, -1359},  // 2J-4S
    {47, 1171, -431},  // 3J-4S
    {48, -16, 1107},  // 4J-4S
    {80, 1, -22},  // J-5S
    {50, -45329, 90236},  // 2J-5S
    {51, -272, -271},  // 3J-5S
    {52, 562, -193},  // 4J-5S
    {53, -4, 491},  // 5J-5S
    {62, 52, -87},  // 3J-6S
    {54, -127, -155},  // 4J-6S
    {55, 284, -100},  // 5J-6S
    {56, 2, 226},  // 6J-6S
    {63, -61, 250},  // 3J-7S
    {57, 46, -77},  // 4J-7S
    {58, -71, -85},  // 5J-7S
    {59, 152, -48},  // 6J-7S
    {71, 3, 106},  // 7J-7S
    {72, 4, -48},  // 4J-8S
    {81, 20, -32},  // 5J-8S
    {60, -41, -48},  // 6J-8S
    {73, 81, -25},  // 7J-8S
    {74, 57, 70},  // 4J-9S
    {65, 410, -1319},  // 4J-10S
    {82, -36, 38},  // U
    {75, -22, -208},  // S-U
    {76, 395, 147},  // S-2U
    {77, 3, -317},  // 2S-2U
    {78, 8029, -8817},  // S-3U
    {79, 84, 241},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn0LambdaTimesT[] = {
    {38, -74, -153},  // J-2S
    {50, -11346, -8652},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn0K[] = {
    {25, 133, 0},  // Ve
    {26, 141, 0},  // E
    {28, 19752, 45},  // J
    {3, 835, 192},  // 2J
    {29, 12700, 44},  // S
    {69, -1, -6},  // Ve-S
    {70, -1, -6},  // E-S
    {34, -105, -53},  // J+S
    {35, 156, -1346},  // J-S
    {36, -159, -26},  // 2J-S
    {37, -506, 844},  // 2S
    {38, 6418, -177},  // J-2S
    {39, 526, 229},  // 2J-2S
    {40, -122, 18},  // 3J-2S
    {41, -27, -56},  // 3S
    {42, -2053, -2073},  // J-3S
    {43, -4517, -144},  // 2J-3S
    {44, -13, 121},  // 3J-3S
    {45, -91, 5},  // 4J-3S
    {61, -130, 225},  // J-4S
    {46, 982, 2708},  // 2J-4S
    {47, -1611, -45},  // 3J-4S
    {48, -30, 79},  // 4J-4S
    {80, 83, 41},  // J-5S
    {50, -9732, 11827},  // 2J-5S
    {51, 208, 818},  // 3J-5S
    {52, -676, -19},  // 4J-5S
    {53, -28, 53},  // 5J-5S
    {62, 291, -206},  // 3J-6S
    {54, 118, 394},  // 4J-6S
    {55, -303, -10},  // 5J-6S
    {56, -16, 28},  // 6J-6S
    {63, -300, -176},  // 3J-7S
    {57, 119, -96},  // 4J-7S
    {58, 60, 200},  // 5J-7S
    {59, -137, -3},  // 6J-7S
    {71, -10, 17},  // 7J-7S
    {72, 59, 39},  // 4J-8S
    {81, 69, -52},  // 5J-8S
    {60, 30, 106},  // 6J-8S
    {73, -63, -2},  // 7J-8S
    {74, 10, -86},  // 4J-9S
    {65, 154, -981},  // 4J-10S
    {82, -97, -3},  // U
    {75, -61, 12},  // S-U
    {76, 471, 6},  // S-2U
    {77, -2, 8},  // 2S-2U
    {78, 5867, -976},  // S-3U
    {79, 97, -85},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn0KTimesT[] = {
    {50, -275, -3402},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn0H[] = {
    {25, 0, 133},  // Ve
    {26, 0, 141},  // E
    {28, 12, 19651},  // J
    {3, -166, 882},  // 2J
    {29, 172, 12364},  // S
    {34, 102, -15},  // J+S
    {35, -513, 38},  // J-S
    {36, -8, -223},  // 2J-S
    {37, -730, -294},  // 2S
    {38, -129, -6918},  // J-2S
    {39, 134, -388},  // 2J-2S
    {40, 19, -193},  // 3J-2S
    {41, 53, -47},  // 3S
    {42, -2172, 2262},  // J-3S
    {43, -118, 4432},  // 2J-3S
    {44, -3, 89},  // 3J-3S
    {45, 7, -106},  // 4J-3S
    {61, 188, 137},  // J-4S
    {46, 2647, -885},  // 2J-4S
    {47, -12, 1633},  // 3J-4S
    {48, -7, 73},  // 4J-4S
    {80, 29, -58},  // J-5S
    {50, 12629, 10152},  // 2J-5S
    {51, 871, -318},  // 3J-5S
    {52, 3, 700},  // 4J-5S
    {53, -12, 42},  // 5J-5S
    {62, -202, -300},  // 3J-6S
    {54, 391, -121},  // 4J-6S
    {55, 7, 316},  // 5J-6S
    {56, -5, 29},  // 6J-6S
    {63, -167, 243},  // 3J-7S
    {57, -98, -118},  // 4J-7S
    {58, 198, -59},  // 5J-7S
    {59, 7, 150},  // 6J-7S
    {71, -2, 18},  // 7J-7S
    {72, 40, -82},  // 4J-8S
    {81, -46, -62},  // 5J-8S
    {60, 106, -30},  // 6J-8S
    {73, 6, 72},  // 7J-8S
    {74, -92, 44},  // 4J-9S
    {65, -442, -1},  // 4J-10S
    {82, 11, -89},  // U
    {75, 22, 60},  // S-U
    {76, 2, -476},  // S-2U
    {77, -3, 2},  // 2S-2U
    {78, -1381, -2147},  // S-3U
    {79, -164, -66},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn0HTimesT[] = {
    {50, -941, -138},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn0Q[] = {
    {50, -137, 181},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn0P[] = {
    {50, 171, 152},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn1A[] = {
    {28, 338, -188},  // J
    {3, 129, 242},  // 2J
    {29, -7695, 11774},  // S
    {69, 1734, -6},  // Ve-S
    {70, 1855, -4},  // E-S
    {34, 181, 353},  // J+S
    {35, 336356, -714},  // J-S
    {36, 13826, 3006},  // 2J-S
    {37, -102, -186},  // 2S
    {38, 28114, -21813},  // J-2S
    {39, -30760, -1134},  // 2J-2S
    {40, -457, 119},  // 3J-2S
    {41, -491, 115},  // 3S
    {42, -633, 7998},  // J-3S
    {43, 6256, 14177},  // 2J-3S
    {44, -14179, 137},  // 3J-3S
    {45, -461, 177},  // 4J-3S
    {61, 3748, 1002},  // J-4S
    {46, 4821, -4360},  // 2J-4S
    {47, 2962, 6868},  // 3J-4S
    {48, -6717, 170},  // 4J-4S
    {50, 45170, 6014},  // 2J-5S
    {51, 1737, -1816},  // 3J-5S
    {52, 1558, 3603},  // 4J-5S
    {53, -3222, 143},  // 5J-5S
    {62, -3973, -1149},  // 3J-6S
    {54, 784, -1264},  // 4J-6S
    {55, 863, 1854},  // 5J-6S
    {56, -1564, 104},  // 6J-6S
    {63, -580, 555},  // 3J-7S
    {57, 248, 86},  // 4J-7S
    {58, 577, -588},  // 5J-7S
    {59, 486, 1071},  // 6J-7S
    {71, -765, 78},  // 7J-7S
    {81, 181, 85},  // 5J-8S
    {60, 351, -342},  // 6J-8S
    {73, 273, 586},  // 7J-8S
    {74, -436, -499},  // 4J-9S
    {65, 3762, 1528},  // 4J-10S
    {75, 379, -35},  // S-U
    {76, -112, 512},  // S-2U
    {77, 1349, 11},  // 2S-2U
    {78, -26557, -14042},  // S-3U
    {79, 505, 1364},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn1ATimesT[] = {
    {50, -11086, -19866},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn1Lambda[] = {
    {26, 13, -1},  // E
    {28, 1514, -430},  // J
    {3, 122, -7},  // 2J
    {29, -558, -1030},  // S
    {69, 1, 176},  // Ve-S
    {70, 0, 184},  // E-S
    {34, 88, -36},  // J+S
    {35, -105, 25965},  // J-S
    {36, -172, 956},  // 2J-S
    {37, 250, -78},  // 2S
    {38, 3324, -13739},  // J-2S
    {39, -39, 7119},  // 2J-2S
    {40, 54, 92},  // 3J-2S
    {41, 35, 138},  // 3S
    {42, -1070, 675},  // J-3S
    {43, 2908, -1395},  // 2J-3S
    {44, 9, 2651},  // 3J-3S
    {45, 42, 78},  // 4J-3S
    {61, 55, -252},  // J-4S
    {46, -1420, -1071},  // 2J-4S
    {47, 1113, -547},  // 3J-4S
    {48, 17, 1106},  // 4J-4S
    {80, 24, 19},  // J-5S
    {50, -51044, 109380},  // 2J-5S
    {51, -300, -259},  // 3J-5S
    {52, 533, -257},  // 4J-5S
    {53, 15, 490},  // 5J-5S
    {62, 46, -98},  // 3J-6S
    {54, -140, -137},  // 4J-6S
    {55, 277, -132},  // 5J-6S
    {56, 12, 226},  // 6J-6S
    {63, 40, 200},  // 3J-7S
    {57, 31, -89},  // 4J-7S
    {58, -84, -73},  // 5J-7S
    {59, 141, -70},  // 6J-7S
    {71, 8, 106},  // 7J-7S
    {72, -26, -27},  // 4J-8S
    {81, 22, -46},  // 5J-8S
    {60, -48, -44},  // 6J-8S
    {73, 74, -38},  // 7J-8S
    {74, 19, 66},  // 4J-9S
    {65, 1609, -1396},  // 4J-10S
    {82, -35, 41},  // U
    {75, -22, -232},  // S-U
    {76, 384, 119},  // S-2U
    {77, -6, -313},  // 2S-2U
    {78, -10846, 6052},  // S-3U
    {79, 79, -32},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn1LambdaTimesT[] = {
    {38, -73, -116},  // J-2S
    {50, -9183, 4969},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn1K[] = {
    {25, 133, 0},  // Ve
    {26, 141, 0},  // E
    {28, 19724, 51},  // J
    {3, 846, 207},  // 2J
    {29, 12662, 135},  // S
    {69, 0, -5},  // Ve-S
    {70, 0, -6},  // E-S
    {34, -109, -59},  // J+S
    {35, 187, -1292},  // J-S
    {36, -171, -14},  // 2J-S
    {37, -580, 777},  // 2S
    {38, 6529, -144},  // J-2S
    {39, 527, 244},  // 2J-2S
    {40, -129, 28},  // 3J-2S
    {41, -20, -60},  // 3S
    {42, -2283, -1922},  // J-3S
    {43, -4494, -85},  // 2J-3S
    {44, -13, 116},  // 3J-3S
    {45, -94, 13},  // 4J-3S
    {61, -98, 251},  // J-4S
    {46, 1246, 2607},  // 2J-4S
    {47, -1619, -16},  // 3J-4S
    {48, -19, 83},  // 4J-4S
    {80, 74, 10},  // J-5S
    {50, -13999, 12538},  // 2J-5S
    {51, 292, 789},  // 3J-5S
    {52, -688, -17},  // 4J-5S
    {53, -15, 46},  // 5J-5S
    {62, 233, -264},  // 3J-6S
    {54, 161, 374},  // 4J-6S
    {55, -303, 2},  // 5J-6S
    {56, -11, 32},  // 6J-6S
    {63, -291, -63},  // 3J-7S
    {57, 96, -120},  // 4J-7S
    {58, 84, 190},  // 5J-7S
    {59, -139, 3},  // 6J-7S
    {71, -7, 19},  // 7J-7S
    {72, 83, 35},  // 4J-8S
    {81, 56, -60},  // 5J-8S
    {60, 46, 100},  // 6J-8S
    {73, -65, 3},  // 7J-8S
    {74, 36, -117},  // 4J-9S
    {65, -250, -1009},  // 4J-10S
    {82, -100, -13},  // U
    {75, -41, -39},  // S-U
    {76, 466, -5},  // S-2U
    {77, 2, 8},  // 2S-2U
    {78, 3841, 5513},  // S-3U
    {79, -31, 114},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn1KTimesT[] = {
    {50, 967, 5172},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn1H[] = {
    {25, 0, 133},  // Ve
    {26, 0, 140},  // E
    {28, 63, 19683},  // J
    {3, -185, 906},  // 2J
    {29, 163, 12421},  // S
    {34, 98, -3},  // J+S
    {35, -495, -76},  // J-S
    {36, 8, -213},  // 2J-S
    {37, -726, -354},  // 2S
    {38, -299, -6825},  // J-2S
    {39, 136, -409},  // 2J-2S
    {40, 24, -184},  // 3J-2S
    {41, 57, -43},  // 3S
    {42, -1991, 2502},  // J-3S
    {43, -100, 4470},  // 2J-3S
    {44, 0, 92},  // 3J-3S
    {45, 8, -102},  // 4J-3S
    {61, 211, 83},  // J-4S
    {46, 2501, -1129},  // 2J-4S
    {47, 22, 1632},  // 3J-4S
    {48, 4, 67},  // 4J-4S
    {80, 21, -83},  // J-5S
    {50, 15174, 5437},  // 2J-5S
    {51, 821, -415},  // 3J-5S
    {52, 33, 690},  // 4J-5S
    {53, 6, 45},  // 5J-5S
    {62, -262, -238},  // 3J-6S
    {54, 372, -163},  // 4J-6S
    {55, 17, 314},  // 5J-6S
    {56, -1, 27},  // 6J-6S
    {63, -120, 313},  // 3J-7S
    {57, -119, -92},  // 4J-7S
    {58, 187, -82},  // 5J-7S
    {59, 12, 146},  // 6J-7S
    {71, 0, 16},  // 7J-7S
    {72, 17, -82},  // 4J-8S
    {81, -57, -60},  // 5J-8S
    {60, 98, -44},  // 6J-8S
    {73, 9, 70},  // 7J-8S
    {74, -132, 25},  // 4J-9S
    {65, 634, 475},  // 4J-10S
    {82, 15, -104},  // U
    {75, -25, 74},  // S-U
    {76, 8, -479},  // S-2U
    {77, -3, 6},  // 2S-2U
    {78, -6241, -5094},  // S-3U
    {79, 139, -71},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn1HTimesT[] = {
    {50, -3174, -5211},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn1Q[] = {
    {50, -61, 193},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn1P[] = {
    {50, 199, 48},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn2A[] = {
    {28, 387, -392},  // J
    {3, 273, 304},  // 2J
    {29, -8506, 10968},  // S
    {69, 1733, 1},  // Ve-S
    {70, 1854, 4},  // E-S
    {34, 456, 502},  // J+S
    {35, 336249, 1},  // J-S
    {36, 14086, 3267},  // 2J-S
    {37, 440, -54},  // 2S
    {38, 28177, -22450},  // J-2S
    {39, -30695, -1249},  // 2J-2S
    {40, -490, 23},  // 3J-2S
    {41, -590, 49},  // 3S
    {42, 196, 8055},  // J-3S
    {43, 7108, 12881},  // 2J-3S
    {44, -14333, 0},  // 3J-3S
    {45, -472, 144},  // 4J-3S
    {61, 3883, 196},  // J-4S
    {46, 2121, -4529},  // 2J-4S
    {47, 3306, 6518},  // 3J-4S
    {48, -6777, 66},  // 4J-4S
    {50, 51568, -31527},  // 2J-5S
    {51, 1459, -2004},  // 3J-5S
    {52, 1704, 3432},  // 4J-5S
    {53, -3247, 75},  // 5J-5S
    {62, -4022, -333},  // 3J-6S
    {54, 725, -1250},  // 4J-6S
    {55, 1068, 2040},  // 5J-6S
    {56, -1580, 78},  // 6J-6S
    {63, -634, 869},  // 3J-7S
    {58, 473, -607},  // 5J-7S
    {59, 535, 1038},  // 6J-7S
    {71, -772, 59},  // 7J-7S
    {72, -317, -817},  // 4J-8S
    {81, 306, 54},  // 5J-8S
    {60, 289, -400},  // 6J-8S
    {73, 292, 571},  // 7J-8S
    {74, -351, -2},  // 4J-9S
    {65, 1734, 3952},  // 4J-10S
    {75, 457, -31},  // S-U
    {76, -151, 491},  // S-2U
    {77, 1320, -79},  // 2S-2U
    {78, 33031, 5711},  // S-3U
    {79, -796, 668},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn2ATimesT[] = {
    {50, -29522, -674},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn2Lambda[] = {
    {25, 12, 0},  // Ve
    {26, 12, 0},  // E
    {28, 1439, -372},  // J
    {3, 130, -24},  // 2J
    {29, -544, -1042},  // S
    {69, 0, 176},  // Ve-S
    {70, 0, 184},  // E-S
    {34, 114, -82},  // J+S
    {35, -127, 25994},  // J-S
    {36, -223, 976},  // 2J-S
    {37, 280, -151},  // 2S
    {38, 2802, -14371},  // J-2S
    {39, -57, 7118},  // 2J-2S
    {40, 38, 98},  // 3J-2S
    {41, 0, 144},  // 3S
    {42, -922, 718},  // J-3S
    {43, 2685, -1567},  // 2J-3S
    {44, -17, 2679},  // 3J-3S
    {45, 32, 83},  // 4J-3S
    {61, 5, -258},  // J-4S
    {46, -1595, -949},  // 2J-4S
    {47, 1057, -601},  // 3J-4S
    {48, 0, 1109},  // 4J-4S
    {50, -11113, 119793},  // 2J-5S
    {51, -314, -173},  // 3J-5S
    {52, 511, -278},  // 4J-5S
    {53, 6, 494},  // 5J-5S
    {62, 15, -120},  // 3J-6S
    {54, -144, -101},  // 4J-6S
    {55, 257, -130},  // 5J-6S
    {56, 5, 228},  // 6J-6S
    {63, 61, 167},  // 3J-7S
    {57, 2, -98},  // 4J-7S
    {58, -84, -55},  // 5J-7S
    {59, 138, -74},  // 6J-7S
    {71, 6, 106},  // 7J-7S
    {72, -185, 61},  // 4J-8S
    {81, 16, -70},  // 5J-8S
    {60, -47, -34},  // 6J-8S
    {73, 73, -39},  // 7J-8S
    {74, 4, -59},  // 4J-9S
    {65, -1693, 2796},  // 4J-10S
    {82, -35, 40},  // U
    {75, -6, -236},  // S-U
    {76, 376, 91},  // S-2U
    {77, -8, -317},  // 2S-2U
    {78, 23627, 18101},  // S-3U
    {79, -183, 169},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn2LambdaTimesT[] = {
    {38, -150, -54},  // J-2S
    {50, -19302, -980},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn2K[] = {
    {25, 133, 0},  // Ve
    {26, 141, 0},  // E
    {28, 19765, 89},  // J
    {3, 854, 225},  // 2J
    {29, 12655, 140},  // S
    {69, 0, -6},  // Ve-S
    {70, 0, -6},  // E-S
    {34, -119, -69},  // J+S
    {35, 239, -1312},  // J-S
    {36, -149, -2},  // 2J-S
    {37, -637, 705},  // 2S
    {38, 6358, -46},  // J-2S
    {39, 532, 220},  // 2J-2S
    {40, -119, 37},  // 3J-2S
    {41, -7, -53},  // 3S
    {42, -2384, -1813},  // J-3S
    {43, -4536, -80},  // 2J-3S
    {44, -11, 102},  // 3J-3S
    {45, -91, 17},  // 4J-3S
    {61, -69, 216},  // J-4S
    {46, 1456, 2491},  // 2J-4S
    {47, -1606, -35},  // 3J-4S
    {48, -17, 58},  // 4J-4S
    {80, 61, 5},  // J-5S
    {50, 4948, 8088},  // 2J-5S
    {51, 326, 754},  // 3J-5S
    {52, -672, -24},  // 4J-5S
    {53, -6, 47},  // 5J-5S
    {62, 207, -277},  // 3J-6S
    {54, 174, 352},  // 4J-6S
    {55, -309, -7},  // 5J-6S
    {56, -12, 22},  // 6J-6S
    {63, -227, -22},  // 3J-7S
    {57, 75, -122},  // 4J-7S
    {58, 89, 177},  // 5J-7S
    {59, -142, -3},  // 6J-7S
    {71, -7, 14},  // 7J-7S
    {72, 103, -2},  // 4J-8S
    {81, 42, -61},  // 5J-8S
    {60, 49, 94},  // 6J-8S
    {73, -66, 0},  // 7J-8S
    {74, -28, -8},  // 4J-9S
    {65, 500, 2638},  // 4J-10S
    {82, -103, 5},  // U
    {75, -19, -68},  // S-U
    {76, 469, -8},  // S-2U
    {77, 4, 10},  // 2S-2U
    {78, 17499, 4512},  // S-3U
    {79, 284, -17},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn2KTimesT[] = {
    {50, -11401, -576},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn2H[] = {
    {25, 0, 133},  // Ve
    {26, 0, 140},  // E
    {28, 74, 19646},  // J
    {3, -210, 927},  // 2J
    {29, 220, 12397},  // S
    {34, 92, 14},  // J+S
    {35, -492, -149},  // J-S
    {36, 17, -231},  // 2J-S
    {37, -705, -391},  // 2S
    {38, -305, -6947},  // J-2S
    {39, 148, -402},  // 2J-2S
    {40, 36, -196},  // 3J-2S
    {41, 72, -31},  // 3S
    {42, -1838, 2651},  // J-3S
    {43, -132, 4440},  // 2J-3S
    {44, -5, 104},  // 3J-3S
    {45, 15, -109},  // 4J-3S
    {61, 257, 71},  // J-4S
    {46, 2429, -1245},  // 2J-4S
    {47, 7, 1617},  // 3J-4S
    {48, -13, 74},  // 4J-4S
    {80, -1, -100},  // J-5S
    {50, 19321, 4359},  // 2J-5S
    {51, 763, -441},  // 3J-5S
    {52, 22, 690},  // 4J-5S
    {53, -19, 58},  // 5J-5S
    {62, -302, -215},  // 3J-6S
    {54, 351, -174},  // 4J-6S
    {55, 13, 313},  // 5J-6S
    {56, -7, 31},  // 6J-6S
    {63, -30, 338},  // 3J-7S
    {57, -110, -80},  // 4J-7S
    {58, 174, -86},  // 5J-7S
    {59, 14, 146},  // 6J-7S
    {71, -4, 19},  // 7J-7S
    {72, 3, -68},  // 4J-8S
    {81, -58, -47},  // 5J-8S
    {60, 91, -44},  // 6J-8S
    {73, 8, 69},  // 7J-8S
    {74, -19, 20},  // 4J-9S
    {65, 1396, 1859},  // 4J-10S
    {82, -13, -101},  // U
    {75, -53, 15},  // S-U
    {76, -19, -468},  // S-2U
    {77, -3, -6},  // 2S-2U
    {78, 13766, -5191},  // S-3U
    {79, -12, -230},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn2HTimesT[] = {
    {50, -6708, 4459},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn2Q[] = {
    {50, -114, 206},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn2P[] = {
    {50, 247, 106},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn3A[] = {
    {35, 336350, -340},  // J-S (given)
    {28, 391, -120},  // J
    {3, 111, 213},  // 2J
    {29, -9370, 10565},  // S
    {69, 1734, -2},  // Ve-S
    {70, 1854, -1},  // E-S
    {34, 132, 344},  // J+S
    {36, 14141, 3670},  // 2J-S
    {37, 92, -507},  // 2S
    {38, 27570, -22086},  // J-2S
    {39, -30887, -1096},  // 2J-2S
    {40, -524, 78},  // 3J-2S
    {41, -571, -64},  // 3S
    {42, 1168, 7974},  // J-3S
    {43, 8498, 12534},  // 2J-3S
    {44, -14090, 109},  // 3J-3S
    {45, -534, 152},  // 4J-3S
    {61, 3725, -674},  // J-4S
    {46, 2907, -5964},  // 2J-4S
    {47, 3825, 6313},  // 3J-4S
    {48, -6668, 122},  // 4J-4S
    {50, 14659, -2259},  // 2J-5S
    {51, 1127, -2255},  // 3J-5S
    {52, 2021, 3286},  // 4J-5S
    {53, -3193, 118},  // 5J-5S
    {62, -4017, 537},  // 3J-6S
    {54, 355, -1274},  // 4J-6S
    {55, 909, 1668},  // 5J-6S
    {56, -1547, 78},  // 6J-6S
    {63, -173, 702},  // 3J-7S
    {58, 368, -705},  // 5J-7S
    {59, 595, 968},  // 6J-7S
    {71, -736, 60},  // 7J-7S
    {72, -352, 22},  // 4J-8S
    {81, 303, -33},  // 5J-8S
    {60, 219, -405},  // 6J-8S
    {73, 342, 522},  // 7J-8S
    {74, -274, 641},  // 4J-9S
    {65, 875, -254},  // 4J-10S
    {75, 419, 48},  // S-U
    {76, -78, 476},  // S-2U
    {77, 1337, -26},  // 2S-2U
    {78, 6114, 119},  // S-3U
    {79, -1135, 1250},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn3ATimesT[] = {
    {50, -320, -1110},  // 2J-5S (given)
};
inline constexpr PeriodicTerm kSaturn3Lambda[] = {
    {50, 21970, 139450},  // 2J-5S (given)
    {26, 12, 1},  // E
    {28, 1451, -305},  // J
    {3, 114, 2},  // 2J
    {29, -465, -1095},  // S
    {69, 0, 176},  // Ve-S
    {70, 0, 184},  // E-S
    {34, 89, -24},  // J+S
    {35, -108, 25969},  // J-S
    {36, -220, 981},  // 2J-S
    {37, 198, -44},  // 2S
    {38, 2290, -14801},  // J-2S
    {39, -44, 7113},  // 2J-2S
    {40, 45, 102},  // 3J-2S
    {41, -25, 136},  // 3S
    {42, -947, 839},  // J-3S
    {43, 2567, -1843},  // 2J-3S
    {44, 2, 2630},  // 3J-3S
    {45, 32, 84},  // 4J-3S
    {61, -39, -253},  // J-4S
    {46, -1645, -590},  // 2J-4S
    {47, 1019, -689},  // 3J-4S
    {48, 13, 1100},  // 4J-4S
    {80, 21, 0},  // J-5S
    {51, -378, -153},  // 3J-5S
    {52, 485, -328},  // 4J-5S
    {53, 11, 487},  // 5J-5S
    {62, -11, -111},  // 3J-6S
    {54, -175, -101},  // 4J-6S
    {55, 251, -177},  // 5J-6S
    {56, 10, 221},  // 6J-6S
    {63, 118, 189},  // 3J-7S
    {57, -14, -90},  // 4J-7S
    {58, -101, -47},  // 5J-7S
    {59, 127, -87},  // 6J-7S
    {71, 6, 103},  // 7J-7S
    {72, -8, 78},  // 4J-8S
    {81, -6, -73},  // 5J-8S
    {60, -59, -30},  // 6J-8S
    {73, 67, -46},  // 7J-8S
    {74, 107, -6},  // 4J-9S
    {65, -382, -1220},  // 4J-10S
    {82, -25, 33},  // U
    {75, 15, -233},  // S-U
    {76, 358, 75},  // S-2U
    {77, -8, -315},  // 2S-2U
    {78, -1115, 270},  // S-3U
    {79, 225, 98},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn3LambdaTimesT[] = {
    {38, -110, -90},  // J-2S (given)
    {50, 5400, -1590},  // 2J-5S (given)
};
inline constexpr PeriodicTerm kSaturn3K[] = {
    {28, 19730, 70},  // J (given)
    {25, 133, 0},  // Ve
    {26, 141, 0},  // E
    {3, 862, 235},  // 2J
    {29, 12641, 137},  // S
    {69, 0, -5},  // Ve-S
    {70, 0, -6},  // E-S
    {34, -115, -83},  // J+S
    {35, 253, -1197},  // J-S
    {36, -170, -8},  // 2J-S
    {37, -682, 656},  // 2S
    {38, 6536, -130},  // J-2S
    {39, 550, 244},  // 2J-2S
    {40, -133, 32},  // 3J-2S
    {41, 1, -66},  // 3S
    {42, -2606, -1716},  // J-3S
    {43, -4508, -95},  // 2J-3S
    {44, -14, 104},  // 3J-3S
    {45, -95, 11},  // 4J-3S
    {61, -18, 260},  // J-4S
    {46, 1642, 2329},  // 2J-4S
    {47, -1633, -23},  // 3J-4S
    {48, -29, 81},  // 4J-4S
    {80, 80, -23},  // J-5S
    {50, -8406, 15754},  // 2J-5S
    {51, 396, 758},  // 3J-5S
    {52, -700, -10},  // 4J-5S
    {53, -33, 42},  // 5J-5S
    {62, 151, -309},  // 3J-6S
    {54, 208, 347},  // 4J-6S
    {55, -304, 0},  // 5J-6S
    {56, -15, 28},  // 6J-6S
    {63, -300, 25},  // 3J-7S
    {57, 53, -135},  // 4J-7S
    {58, 105, 176},  // 5J-7S
    {59, -138, 1},  // 6J-7S
    {71, -8, 17},  // 7J-7S
    {72, 81, -20},  // 4J-8S
    {81, 38, -70},  // 5J-8S
    {60, 58, 90},  // 6J-8S
    {73, -62, 0},  // 7J-8S
    {74, -124, -93},  // 4J-9S
    {65, 334, -624},  // 4J-10S
    {82, -102, 6},  // U
    {75, 24, -58},  // S-U
    {76, 467, -11},  // S-2U
    {77, 6, 9},  // 2S-2U
    {78, 1606, -1130},  // S-3U
    {79, -65, -145},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn3KTimesT[] = {
    {50, 400, 120},  // 2J-5S (given)
};
inline constexpr PeriodicTerm kSaturn3H[] = {
    {28, 70, 19690},  // J (given)
    {25, 0, 133},  // Ve
    {26, 0, 141},  // E
    {3, -241, 934},  // 2J
    {29, 171, 12483},  // S
    {70, -3, 0},  // E-S
    {34, 71, 18},  // J+S
    {35, -442, -209},  // J-S
    {36, 12, -215},  // 2J-S
    {37, -693, -449},  // 2S
    {38, -267, -6845},  // J-2S
    {39, 163, -393},  // 2J-2S
    {40, 28, -181},  // 3J-2S
    {41, 70, -25},  // 3S
    {42, -1673, 2840},  // J-3S
    {43, -93, 4477},  // 2J-3S
    {44, -4, 112},  // 3J-3S
    {45, 11, -98},  // 4J-3S
    {61, 230, 49},  // J-4S
    {46, 2284, -1357},  // 2J-4S
    {47, 22, 1638},  // 3J-4S
    {48, 6, 87},  // 4J-4S
    {80, -9, -74},  // J-5S
    {50, 13677, 7189},  // 2J-5S
    {51, 735, -515},  // 3J-5S
    {52, 25, 687},  // 4J-5S
    {53, 9, 46},  // 5J-5S
    {62, -311, -157},  // 3J-6S
    {54, 346, -211},  // 4J-6S
    {55, 19, 311},  // 5J-6S
    {56, 2, 38},  // 6J-6S
    {63, 50, 301},  // 3J-7S
    {57, -138, -62},  // 4J-7S
    {58, 174, -102},  // 5J-7S
    {59, 11, 145},  // 6J-7S
    {71, 1, 22},  // 7J-7S
    {72, -6, -74},  // 4J-8S
    {81, -73, -39},  // 5J-8S
    {60, 92, -53},  // 6J-8S
    {73, 9, 70},  // 7J-8S
    {74, -50, 28},  // 4J-9S
    {65, -310, -254},  // 4J-10S
    {82, -7, -102},  // U
    {75, -49, -15},  // S-U
    {76, -13, -470},  // S-2U
    {78, -105, -1007},  // S-3U
    {79, -29, -100},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn3HTimesT[] = {
    {50, 120, -400},  // 2J-5S (given)
};
inline constexpr PeriodicTerm kSaturn3Q[] = {
    {50, -97, 182},  // 2J-5S (given)
};
inline constexpr PeriodicTerm kSaturn3P[] = {
    {50, 187, 87},  // 2J-5S (given)
};
inline constexpr PeriodicTerm kSaturn4A[] = {
    {28, 370, -319},  // J
    {3, 177, 419},  // 2J
    {29, -9761, 9924},  // S
    {69, 1735, 3},  // Ve-S
    {70, 1856, 4},  // E-S
    {34, 327, 602},  // J+S
    {35, 336264, -105},  // J-S
    {36, 14440, 3988},  // 2J-S
    {37, 265, -177},  // 2S
    {38, 27354, -22763},  // J-2S
    {39, -30750, -1200},  // 2J-2S
    {40, -545, -8},  // 3J-2S
    {41, -554, -189},  // 3S
    {42, 1842, 7755},  // J-3S
    {43, 8831, 12263},  // 2J-3S
    {44, -14430, -1},  // 3J-3S
    {45, -516, 48},  // 4J-3S
    {61, 3468, -1226},  // J-4S
    {46, 527, -4981},  // 2J-4S
    {47, 3954, 5881},  // 3J-4S
    {48, -6737, 42},  // 4J-4S
    {50, 4899, 7180},  // 2J-5S
    {51, 783, -2161},  // 3J-5S
    {52, 2058, 3048},  // 4J-5S
    {53, -3219, 78},  // 5J-5S
    {62, -3596, 1094},  // 3J-6S
    {54, 332, -1388},  // 4J-6S
    {55, 1450, 1879},  // 5J-6S
    {56, -1547, 89},  // 6J-6S
    {63, -146, 917},  // 3J-7S
    {58, 306, -674},  // 5J-7S
    {59, 649, 993},  // 6J-7S
    {71, -764, 63},  // 7J-7S
    {72, -407, 45},  // 4J-8S
    {81, 359, -69},  // 5J-8S
    {60, 183, -401},  // 6J-8S
    {73, 349, 545},  // 7J-8S
    {74, -619, 19},  // 4J-9S
    {65, -2562, 2568},  // 4J-10S
    {75, 423, -2},  // S-U
    {76, -75, 478},  // S-2U
    {77, 1318, -56},  // 2S-2U
    {78, -8016, -14939},  // S-3U
    {79, 56, -1168},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn4ATimesT[] = {
    {50, 386, -6181},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn4Lambda[] = {
    {25, 11, 1},  // Ve
    {26, 12, 1},  // E
    {28, 1375, -251},  // J
    {3, 143, -3},  // 2J
    {29, -424, -1120},  // S
    {69, 0, 176},  // Ve-S
    {70, 0, 184},  // E-S
    {34, 135, -50},  // J+S
    {35, -138, 26004},  // J-S
    {36, -258, 1004},  // 2J-S
    {37, 258, -57},  // 2S
    {38, 1788, -15258},  // J-2S
    {39, -59, 7120},  // 2J-2S
    {40, 37, 109},  // 3J-2S
    {41, -45, 127},  // 3S
    {42, -788, 764},  // J-3S
    {43, 2549, -1918},  // 2J-3S
    {44, -20, 2699},  // 3J-3S
    {45, 28, 89},  // 4J-3S
    {61, -71, -213},  // J-4S
    {46, -1787, -540},  // 2J-4S
    {47, 946, -712},  // 3J-4S
    {48, 1, 1112},  // 4J-4S
    {50, 36841, 95870},  // 2J-5S
    {51, -326, -73},  // 3J-5S
    {52, 451, -331},  // 4J-5S
    {53, 8, 493},  // 5J-5S
    {62, -23, -106},  // 3J-6S
    {54, -168, -62},  // 4J-6S
    {55, 235, -151},  // 5J-6S
    {56, 7, 224},  // 6J-6S
    {63, 96, 123},  // 3J-7S
    {57, -22, -80},  // 4J-7S
    {58, -96, -34},  // 5J-7S
    {59, 130, -90},  // 6J-7S
    {71, 6, 106},  // 7J-7S
    {72, -16, 88},  // 4J-8S
    {81, -9, -82},  // 5J-8S
    {60, -54, -20},  // 6J-8S
    {73, 72, -47},  // 7J-8S
    {74, -70, -53},  // 4J-9S
    {65, 2492, 3809},  // 4J-10S
    {82, -26, 42},  // U
    {75, 19, -234},  // S-U
    {76, 351, 61},  // S-2U
    {77, -1, -312},  // 2S-2U
    {78, -39075, 19062},  // S-3U
    {79, 185, -212},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn4LambdaTimesT[] = {
    {38, -174, -35},  // J-2S
    {50, -28364, 10062},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn4K[] = {
    {25, 133, 0},  // Ve
    {26, 141, 0},  // E
    {28, 19750, 105},  // J
    {3, 872, 252},  // 2J
    {29, 12580, 135},  // S
    {69, 0, -5},  // Ve-S
    {70, 0, -5},  // E-S
    {34, -118, -90},  // J+S
    {35, 278, -1214},  // J-S
    {36, -161, 6},  // 2J-S
    {37, -698, 591},  // 2S
    {38, 6405, 11},  // J-2S
    {39, 552, 243},  // 2J-2S
    {40, -128, 41},  // 3J-2S
    {41, -2, -59},  // 3S
    {42, -2646, -1607},  // J-3S
    {43, -4542, -71},  // 2J-3S
    {44, -12, 86},  // 3J-3S
    {45, -92, 16},  // 4J-3S
    {61, -19, 239},  // J-4S
    {46, 1827, 2286},  // 2J-4S
    {47, -1605, -36},  // 3J-4S
    {48, -16, 45},  // 4J-4S
    {80, 57, -7},  // J-5S
    {50, 4933, 13003},  // 2J-5S
    {51, 405, 699},  // 3J-5S
    {52, -674, -26},  // 4J-5S
    {53, 6, 41},  // 5J-5S
    {62, 120, -305},  // 3J-6S
    {54, 212, 320},  // 4J-6S
    {55, -311, -7},  // 5J-6S
    {56, -10, 23},  // 6J-6S
    {63, -210, 40},  // 3J-7S
    {57, 37, -122},  // 4J-7S
    {58, 111, 162},  // 5J-7S
    {59, -146, 0},  // 6J-7S
    {71, -6, 12},  // 7J-7S
    {72, 81, -35},  // 4J-8S
    {81, 24, -63},  // 5J-8S
    {60, 58, 87},  // 6J-8S
    {73, -72, 2},  // 7J-8S
    {74, 66, 53},  // 4J-9S
    {65, 2187, 974},  // 4J-10S
    {82, -90, 2},  // U
    {75, 49, -24},  // S-U
    {76, 469, 3},  // S-2U
    {77, 7, 9},  // 2S-2U
    {78, -7031, 11322},  // S-3U
    {79, -135, 285},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn4KTimesT[] = {
    {50, -4360, 4433},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn4H[] = {
    {25, 0, 133},  // Ve
    {26, 0, 141},  // E
    {28, 105, 19673},  // J
    {3, -266, 947},  // 2J
    {29, 220, 12422},  // S
    {34, 65, 17},  // J+S
    {35, -444, -263},  // J-S
    {36, 25, -221},  // 2J-S
    {37, -666, -483},  // 2S
    {38, -384, -6939},  // J-2S
    {39, 167, -394},  // 2J-2S
    {40, 37, -190},  // 3J-2S
    {41, 73, -16},  // 3S
    {42, -1514, 2870},  // J-3S
    {43, -144, 4449},  // 2J-3S
    {44, -4, 118},  // 3J-3S
    {45, 17, -101},  // 4J-3S
    {61, 256, 8},  // J-4S
    {46, 2254, -1405},  // 2J-4S
    {47, 4, 1606},  // 3J-4S
    {48, -18, 79},  // 4J-4S
    {80, -55, -79},  // J-5S
    {50, -1504, 6039},  // 2J-5S
    {51, 658, -516},  // 3J-5S
    {52, 26, 679},  // 4J-5S
    {53, -23, 73},  // 5J-5S
    {62, -326, -108},  // 3J-6S
    {54, 315, -218},  // 4J-6S
    {55, 12, 308},  // 5J-6S
    {56, -10, 35},  // 6J-6S
    {63, 107, 320},  // 3J-7S
    {57, -133, -45},  // 4J-7S
    {58, 163, -105},  // 5J-7S
    {59, 9, 143},  // 6J-7S
    {71, -6, 19},  // 7J-7S
    {72, -9, -60},  // 4J-8S
    {81, -65, -30},  // 5J-8S
    {60, 85, -57},  // 6J-8S
    {73, 6, 67},  // 7J-8S
    {74, -15, 124},  // 4J-9S
    {65, -2594, -349},  // 4J-10S
    {82, -10, -84},  // U
    {75, -34, -63},  // S-U
    {76, -10, -472},  // S-2U
    {77, -4, -6},  // 2S-2U
    {78, 2692, -15142},  // S-3U
    {79, -100, 10},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn4HTimesT[] = {
    {50, 2309, -5925},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn4Q[] = {
    {50, 21, 149},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn4P[] = {
    {50, 113, 63},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn5A[] = {
    {28, 152, -146},  // J
    {3, 56, 205},  // 2J
    {29, -10115, 9239},  // S
    {69, 1734, -16},  // Ve-S
    {70, 1854, -15},  // E-S
    {34, 18, 262},  // J+S
    {35, 336699, -554},  // J-S
    {36, 14385, 4013},  // 2J-S
    {37, -192, -261},  // 2S
    {38, 26656, -22056},  // J-2S
    {39, -30828, -996},  // 2J-2S
    {40, -535, 74},  // 3J-2S
    {41, -334, -186},  // 3S
    {42, 2653, 7312},  // J-3S
    {43, 8802, 11399},  // 2J-3S
    {44, -14031, 493},  // 3J-3S
    {45, -499, 171},  // 4J-3S
    {61, 3268, -1522},  // J-4S
    {46, 3126, -5704},  // 2J-4S
    {47, 4520, 5595},  // 3J-4S
    {48, -6674, 344},  // 4J-4S
    {80, -96, -94},  // J-5S
    {51, 381, -2375},  // 3J-5S
    {52, 2394, 2952},  // 4J-5S
    {53, -3182, 249},  // 5J-5S
    {62, -3231, 1742},  // 3J-6S
    {54, 147, -1455},  // 4J-6S
    {55, 1212, 1024},  // 5J-6S
    {56, -1553, 131},  // 6J-6S
    {63, -132, 724},  // 3J-7S
    {57, 159, 32},  // 4J-7S
    {58, 179, -723},  // 5J-7S
    {59, 777, 819},  // 6J-7S
    {71, -749, 109},  // 7J-7S
    {81, 61, 178},  // 5J-8S
    {60, 112, -356},  // 6J-8S
    {73, 437, 440},  // 7J-8S
    {74, -764, -144},  // 4J-9S
    {65, -241, 1847},  // 4J-10S
    {75, 332, 24},  // S-U
    {76, -83, 452},  // S-2U
    {77, 1319, 43},  // 2S-2U
    {78, 10677, -13344},  // S-3U
    {79, 1958, -175},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn5ATimesT[] = {
    {50, 14257, 12285},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn5Lambda[] = {
    {25, 10, 2},  // Ve
    {26, 11, 2},  // E
    {28, 1388, -167},  // J
    {3, 100, 26},  // 2J
    {29, -367, -1225},  // S
    {69, 1, 176},  // Ve-S
    {70, 2, 184},  // E-S
    {34, 74, 0},  // J+S
    {35, -52, 25918},  // J-S
    {36, -254, 1003},  // 2J-S
    {37, 253, 64},  // 2S
    {38, 1485, -15450},  // J-2S
    {39, -14, 7110},  // 2J-2S
    {40, 37, 111},  // 3J-2S
    {41, -49, 99},  // 3S
    {42, -560, 892},  // J-3S
    {43, 2346, -1935},  // 2J-3S
    {44, 70, 2626},  // 3J-3S
    {45, 29, 97},  // 4J-3S
    {61, -100, -162},  // J-4S
    {46, -1618, -335},  // 2J-4S
    {47, 900, -809},  // 3J-4S
    {48, 48, 1103},  // 4J-4S
    {80, 36, -7},  // J-5S
    {51, -373, -30},  // 3J-5S
    {52, 426, -385},  // 4J-5S
    {53, 30, 486},  // 5J-5S
    {62, 14, -93},  // 3J-6S
    {54, -174, -49},  // 4J-6S
    {55, 248, -214},  // 5J-6S
    {56, 24, 224},  // 6J-6S
    {63, 217, -18},  // 3J-7S
    {57, -9, -68},  // 4J-7S
    {58, -101, -18},  // 5J-7S
    {59, 107, -110},  // 6J-7S
    {71, 14, 104},  // 7J-7S
    {72, 9, 10},  // 4J-8S
    {81, 25, -26},  // 5J-8S
    {60, -62, -10},  // 6J-8S
    {73, 56, -60},  // 7J-8S
    {74, 25, 26},  // 4J-9S
    {65, -3850, 13269},  // 4J-10S
    {82, -44, 49},  // U
    {75, 17, -202},  // S-U
    {76, 353, 62},  // S-2U
    {77, 15, -312},  // 2S-2U
    {78, -25117, -56113},  // S-3U
    {79, 13, -31},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn5LambdaTimesT[] = {
    {38, 59, -192},  // J-2S
    {50, -986, -12384},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn5K[] = {
    {25, 134, 0},  // Ve
    {26, 141, 0},  // E
    {28, 19714, 32},  // J
    {3, 891, 266},  // 2J
    {29, 12614, 219},  // S
    {69, 1, -5},  // Ve-S
    {70, 1, -5},  // E-S
    {34, -83, -74},  // J+S
    {35, 257, -1101},  // J-S
    {36, -175, -21},  // 2J-S
    {37, -709, 559},  // 2S
    {38, 6741, -173},  // J-2S
    {39, 541, 246},  // 2J-2S
    {40, -135, 28},  // 3J-2S
    {41, 1, -63},  // 3S
    {42, -2816, -1372},  // J-3S
    {43, -4489, -58},  // 2J-3S
    {44, -19, 92},  // 3J-3S
    {45, -102, 9},  // 4J-3S
    {61, 32, 237},  // J-4S
    {46, 1748, 2313},  // 2J-4S
    {47, -1642, 15},  // 3J-4S
    {48, -13, 88},  // 4J-4S
    {80, 59, -26},  // J-5S
    {51, 501, 679},  // 3J-5S
    {52, -703, -1},  // 4J-5S
    {53, -20, 19},  // 5J-5S
    {62, 33, -326},  // 3J-6S
    {54, 255, 302},  // 4J-6S
    {55, -305, 15},  // 5J-6S
    {56, -11, 31},  // 6J-6S
    {63, -158, 137},  // 3J-7S
    {57, 30, -143},  // 4J-7S
    {58, 130, 152},  // 5J-7S
    {59, -135, 12},  // 6J-7S
    {71, -6, 19},  // 7J-7S
    {72, 65, -11},  // 4J-8S
    {81, 15, -75},  // 5J-8S
    {60, 70, 73},  // 6J-8S
    {73, -61, 7},  // 7J-8S
    {74, -5, -159},  // 4J-9S
    {65, -1486, 3123},  // 4J-10S
    {82, -104, 11},  // U
    {75, 65, 23},  // S-U
    {76, 477, 14},  // S-2U
    {77, -3, 9},  // 2S-2U
    {78, 1216, -6940},  // S-3U
    {79, 78, 366},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn5KTimesT[] = {
    {50, -3696, 1016},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn5H[] = {
    {25, 0, 133},  // Ve
    {26, 0, 140},  // E
    {28, 17, 19707},  // J
    {3, -265, 934},  // 2J
    {29, 183, 12550},  // S
    {69, -3, -1},  // Ve-S
    {70, -3, -2},  // E-S
    {34, 78, -10},  // J+S
    {35, -409, -277},  // J-S
    {36, 11, -210},  // 2J-S
    {37, -637, -549},  // 2S
    {38, -279, -6776},  // J-2S
    {39, 178, -404},  // 2J-2S
    {40, 17, -174},  // 3J-2S
    {41, 66, -7},  // 3S
    {42, -1333, 3041},  // J-3S
    {43, -76, 4494},  // 2J-3S
    {44, -4, 119},  // 3J-3S
    {45, 3, -97},  // 4J-3S
    {61, 241, -17},  // J-4S
    {46, 2048, -1562},  // 2J-4S
    {47, 59, 1635},  // 3J-4S
    {48, 21, 74},  // 4J-4S
    {80, -58, -82},  // J-5S
    {51, 619, -605},  // 3J-5S
    {52, 49, 689},  // 4J-5S
    {53, 46, 42},  // 5J-5S
    {62, -334, -46},  // 3J-6S
    {54, 303, -251},  // 4J-6S
    {55, 28, 312},  // 5J-6S
    {56, 7, 31},  // 6J-6S
    {63, 141, 284},  // 3J-7S
    {57, -142, -22},  // 4J-7S
    {58, 145, -130},  // 5J-7S
    {59, 15, 145},  // 6J-7S
    {71, 5, 20},  // 7J-7S
    {72, -17, -57},  // 4J-8S
    {81, -75, -25},  // 5J-8S
    {60, 80, -70},  // 6J-8S
    {73, 12, 69},  // 7J-8S
    {74, 6, 60},  // 4J-9S
    {65, 2271, 1478},  // 4J-10S
    {82, -6, -102},  // U
    {75, 9, -62},  // S-U
    {76, 5, -468},  // S-2U
    {78, -12666, -588},  // S-3U
    {79, -38, -71},  // 2S-3U
};
inline constexpr PeriodicTerm kSaturn5HTimesT[] = {
    {50, -1971, -2811},  // 2J-5S
};
inline constexpr PeriodicTerm kSaturn5Q[] = {
    {78, 56, -47},  // S-3U
};
inline constexpr PeriodicTerm kSaturn5P[] = {
    {35, -85, -31},  // J-S
};
inline constexpr TermSegment kSaturnSegments[] = {
    {-100.00, -13.00, -16.24,
     {{kSaturn0A, 44, kSaturn0ATimesT, 1},
      {kSaturn0Lambda, 48, kSaturn0LambdaTimesT, 2},
      {kSaturn0K, 49, kSaturn0KTimesT, 1},
      {kSaturn0H, 47, kSaturn0HTimesT, 1},
      {kSaturn0Q, 1, nullptr, 0},
      {kSaturn0P, 1, nullptr, 0}},
     {{4297, -27337, -665}, {64756, -1039, -5858}, {3343, -2185, -204}, {2152, 446, -329}, {1139, -134, 7}, {-1450, 159, 3}}},
    {-14.00, -7.00, -10.50,
     {{kSaturn1A, 44, kSaturn1ATimesT, 1},
      {kSaturn1Lambda, 48, kSaturn1LambdaTimesT, 2},
      {kSaturn1K, 49, kSaturn1KTimesT, 1},
      {kSaturn1H, 47, kSaturn1HTimesT, 1},
      {kSaturn1Q, 1, nullptr, 0},
      {kSaturn1P, 1, nullptr, 0}},
     {{-849, 15428, -229}, {-48313, 1746, 4212}, {-2953, -3392, 189}, {-4339, 4412, 357}, {483, -84, 2}, {-634, 116, -2}}},
    {-8.00, -2.00, -5.00,
     {{kSaturn2A, 44, kSaturn2ATimesT, 1},
      {kSaturn2Lambda, 48, kSaturn2LambdaTimesT, 2},
      {kSaturn2K, 49, kSaturn2KTimesT, 1},
      {kSaturn2H, 47, kSaturn2HTimesT, 1},
      {kSaturn2Q, 1, nullptr, 0},
      {kSaturn2P, 1, nullptr, 0}},
     {{11362, -24420, 97}, {22991, -17506, -1815}, {-1516, -8521, 720}, {7392, -3901, -24}, {111, -32, 3}, {-205, 54, 3}}},
    {-3.00, 3.00, 0.00,
     {{kSaturn3A, 44, kSaturn3ATimesT, 1},
      {kSaturn3Lambda, 48, kSaturn3LambdaTimesT, 2},
      {kSaturn3K, 49, kSaturn3KTimesT, 1},
      {kSaturn3H, 47, kSaturn3HTimesT, 1},
      {kSaturn3Q, 1, nullptr, 0},
      {kSaturn3P, 1, nullptr, 0}},
     {{-9288, -463, 1282}, {-83, -571, -35}, {-1363, -360, 176}, {-374, -202, 58}, {11, 0, 2}, {-1, 4, -6}}},
    {2.00, 7.00, 4.50,
     {{kSaturn4A, 44, kSaturn4ATimesT, 1},
      {kSaturn4Lambda, 48, kSaturn4LambdaTimesT, 2},
      {kSaturn4K, 49, kSaturn4KTimesT, 1},
      {kSaturn4H, 47, kSaturn4HTimesT, 1},
      {kSaturn4Q, 1, nullptr, 0},
      {kSaturn4P, 1, nullptr, 0}},
     {{9285, 4547, -2206}, {15984, -26949, -808}, {-809, -2855, 710}, {4068, 1396, -1467}, {-12, 32, 24}, {-33, -53, -16}}},
    {6.00, 100.00, 7.75,
     {{kSaturn5A, 44, kSaturn5ATimesT, 1},
      {kSaturn5Lambda, 48, kSaturn5LambdaTimesT, 2},
      {kSaturn5K, 48, kSaturn5KTimesT, 1},
      {kSaturn5H, 47, kSaturn5HTimesT, 1},
      {kSaturn5Q, 1, nullptr, 0},
      {kSaturn5P, 1, nullptr, 0}},
     {{-5944, -16321, 670}, {-79194, 19344, 11086}, {-5361, 4657, -612}, {-7879, -344, 1069}, {203, 129, 19}, {-483, -117, 36}}},
};

inline constexpr PeriodicTerm kUranus0A[] = {
    {82, -116732, 68278},  // U
    {83, 4887, 21},  // Ve-U
    {84, 5189, 25},  // E-U
    {85, 802399, -53374},  // J-U
    {86, 33682, 6849},  // 2J-U
    {75, 206441, -689},  // S-U
    {87, 1041, 11353},  // 2S-U
    {88, 2079, 1712},  // 2U
    {66, -47602, -5745},  // J-2U
    {89, -3347, -612},  // 2J-2U
    {76, -8960, -9086},  // S-2U
    {90, -447, 553},  // 3U
    {91, 1895, 458},  // J-3U
    {92, 822, 213},  // 2J-3U
    {78, -4753, -22443},  // S-3U
    {79, 4341, -2403},  // 2S-3U
    {93, -5017, 59},  // 3S-3U
    {94, 60, 1951},  // 2S-4U
    {95, 1764, -1058},  // 3S-4U
    {96, -2123, 171},  // 4S-4U
    {97, 877, -594},  // 4S-5U
    {98, 37857, 39592},  // N
    {99, 1597, 10691},  // U-N
    {100, -15878, 27583},  // 2N
    {101, 16663, -26481},  // J-2N
    {102, -4023, -1485},  // J-U-2N
    {103, -120347, 43259},  // 2U-2N
    {104, -17598, -26011},  // J-2U+2N
    {105, -4199, 2118},  // J-3U+2N
    {106, -10960, -7012},  // S-4U+2N
    {107, 25400, -8081},  // U-3N
    {108, 2677, -44830},  // 2U-3N
    {109, 4568, 140},  // 3U-3N
    {110, -57358, -4785},  // 3U-4N
    {111, 2220, -1310},  // 4U-4N
    {112, 12521, -22756},  // 3U-5N
    {113, 1584, 179},  // 5U-5N
    {77, -12109, -706},  // 2S-2U
};
inline constexpr PeriodicTerm kUranus0Lambda[] = {
    {28, 252, 1812},  // J
    {3, -4, 85},  // 2J
    {29, 114, 377},  // S
    {37, -32, 5},  // 2S
    {82, 1779, 5273},  // U
    {83, -1, 251},  // Ve-U
    {84, -1, 265},  // E-U
    {85, 2364, 34183},  // J-U
    {86, -322, 1581},  // 2J-U
    {75, -23, 7548},  // S-U
    {87, -428, 63},  // 2S-U
    {88, -57, 38},  // 2U
    {66, 239, -748},  // J-2U
    {89, 0, 254},  // 2J-2U
    {76, -1619, -521},  // S-2U
    {90, 52, 23},  // 3U
    {91, -2, 38},  // J-3U
    {92, 12, -56},  // 2J-3U
    {78, -1317, 6536},  // S-3U
    {79, -249, -404},  // 2S-3U
    {93, 2, 445},  // 3S-3U
    {114, -33, 21},  // S-4U
    {94, 108, 111},  // 2S-4U
    {95, -98, -167},  // 3S-4U
    {96, -3, 169},  // 4S-4U
    {115, 35, 43},  // 3S-5U
    {97, -40, -70},  // 4S-5U
    {98, -10096, -4372},  // N
    {99, -2682, -1784},  // U-N
    {100, 1356, 987},  // 2N
    {101, 1148, 772},  // J-2N
    {102, 132, -55},  // J-U-2N
    {103, -2502, 5574},  // 2U-2N
    {104, 1179, -709},  // J-2U+2N
    {105, 53, -121},  // J-3U+2N
    {106, -7528, 13451},  // S-4U+2N
    {107, -5135, 486},  // U-3N
    {108, 1933, 8213},  // 2U-3N
    {109, -22, -517},  // 3U-3N
    {110, -2647, 2083},  // 3U-4N
    {111, 70, -288},  // 4U-4N
    {112, -461, 5393},  // 3U-5N
    {116, -42, -52},  // 4U-5N
    {113, 14, -134},  // 5U-5N
    {77, 0, 1285},  // 2S-2U
};
inline constexpr PeriodicTerm kUranus0LambdaTimesT[] = {
    {117, 7169, 7347},  // U-2N
};
inline constexpr PeriodicTerm kUranus0K[] = {
    {25, 189, 0},  // Ve
    {26, 200, 0},  // E
    {28, 27456, 20},  // J
    {3, 1229, 243},  // 2J
    {118, 60, 25},  // 3J
    {29, 6148, -38},  // S
    {37, 39, 372},  // 2S
    {80, 65, 45},  // J-5S
    {51, -75, -37},  // 3J-5S
    {82, 21058, 8957},  // U
    {83, 3, -1},  // Ve-U
    {84, 3, -1},  // E-U
    {119, 184, -32},  // J+U
    {85, 519, -248},  // J-U
    {86, 20, -2},  // 2J-U
    {75, 112, -14},  // S-U
    {87, -37, 4},  // 2S-U
    {88, -841, -115},  // 2U
    {120, 64, 1},  // Ve-2U
    {121, 68, 1},  // E-2U
    {66, 11679, -801},  // J-2U
    {89, 462, 98},  // 2J-2U
    {76, 3114, -62},  // S-2U
    {90, 40, -1},  // 3U
    {91, -790, -146},  // J-3U
    {92, -204, -17},  // 2J-3U
    {78, -3946, 4142},  // S-3U
    {79, -761, 5},  // 2S-3U
    {93, -13, -23},  // 3S-3U
    {114, 28, -76},  // S-4U
    {94, 305, -168},  // 2S-4U
    {95, -271, 4},  // 3S-4U
    {96, 6, -16},  // 4S-4U
    {122, 10, 5},  // S-5U
    {115, 109, -60},  // 3S-5U
    {97, -110, 7},  // 4S-5U
    {123, 48, -25},  // 4S-6U
    {98, -11775, 1750},  // N
    {99, -2096, -752},  // U-N
    {100, 2941, 1628},  // 2N
    {101, 73, -57},  // J-2N
    {102, 348, -382},  // J-U-2N
    {103, 4490, 13611},  // 2U-2N
    {104, -16, -42},  // J-2U+2N
    {105, -317, -400},  // J-3U+2N
    {106, -2614, 3788},  // S-4U+2N
    {107, -5061, -3014},  // U-3N
    {108, 7858, 4865},  // 2U-3N
    {109, 24, 81},  // 3U-3N
    {110, -106, 6224},  // 3U-4N
    {111, -93, -15},  // 4U-4N
    {112, 2811, 4238},  // 3U-5N
    {116, 65, 80},  // 4U-5N
    {113, -59, 0},  // 5U-5N
    {77, 6, 159},  // 2S-2U
};
inline constexpr PeriodicTerm kUranus0H[] = {
    {25, 0, 189},  // Ve
    {26, 0, 200},  // E
    {28, -16, 27480},  // J
    {3, -244, 1229},  // 2J
    {118, -24, 59},  // 3J
    {29, 40, 6119},  // S
    {37, -367, 39},  // 2S
    {80, 39, -80},  // J-5S
    {51, 46, -73},  // 3J-5S
    {82, 444, -3},  // U
    {83, 0, -6},  // Ve-U
    {84, 0, -6},  // E-U
    {119, 22, 161},  // J+U
    {85, -155, -1082},  // J-U
    {86, 4, -41},  // 2J-U
    {75, 34, -261},  // S-U
    {87, 8, -51},  // 2S-U
    {88, 73, -880},  // 2U
    {120, 1, -64},  // Ve-2U
    {121, 1, -68},  // E-2U
    {66, -582, -11450},  // J-2U
    {89, 95, -455},  // 2J-2U
    {76, -170, -3106},  // S-2U
    {90, -52, 42},  // 3U
    {91, -144, 791},  // J-3U
    {92, -16, 202},  // 2J-3U
    {78, 2095, -907},  // S-3U
    {79, -50, 806},  // 2S-3U
    {93, -12, 14},  // 3S-3U
    {114, -56, -38},  // S-4U
    {94, -165, -308},  // 2S-4U
    {95, -5, 270},  // 3S-4U
    {96, -4, 11},  // 4S-4U
    {122, 8, 4},  // S-5U
    {115, -54, -107},  // 3S-5U
    {97, -1, 102},  // 4S-5U
    {123, -30, -48},  // 4S-6U
    {98, 35, 7044},  // N
    {99, 341, 909},  // U-N
    {100, -1738, -3437},  // 2N
    {101, -12, -108},  // J-2N
    {102, -324, -203},  // J-U-2N
    {103, 8080, -14684},  // 2U-2N
    {104, -69, -36},  // J-2U+2N
    {105, -243, 377},  // J-3U+2N
    {106, -1643, -2705},  // S-4U+2N
    {107, 1405, -3652},  // U-3N
    {108, 4259, -3862},  // 2U-3N
    {109, 54, 49},  // 3U-3N
    {110, 5931, -4287},  // 3U-4N
    {111, 34, 68},  // 4U-4N
    {112, 2534, -893},  // 3U-5N
    {116, 59, -62},  // 4U-5N
    {113, 24, 2},  // 5U-5N
    {77, 202, 17},  // 2S-2U
};
inline constexpr PeriodicTerm kUranus1A[] = {
    {82, -89205, -135149},  // U
    {83, 4882, -27},  // Ve-U
    {84, 5177, -27},  // E-U
    {85, 803762, 47633},  // J-U
    {86, 34510, 7168},  // 2J-U
    {75, 206160, -723},  // S-U
    {87, 132, 10825},  // 2S-U
    {88, 3391, 1748},  // 2U
    {66, -43668, -13363},  // J-2U
    {89, -3288, -608},  // 2J-2U
    {76, -10700, -11140},  // S-2U
    {90, -249, -654},  // 3U
    {91, 1982, 489},  // J-3U
    {92, 1139, -187},  // 2J-3U
    {78, 32925, -42358},  // S-3U
    {79, 4184, -2177},  // 2S-3U
    {93, -5229, -28},  // 3S-3U
    {95, 2206, -942},  // 3S-4U
    {96, -2211, 127},  // 4S-4U
    {97, 1191, -514},  // 4S-5U
    {98, -70519, 22410},  // N
    {99, -5650, 23296},  // U-N
    {100, 1039, -46849},  // 2N
    {101, 13844, 24493},  // J-2N
    {102, -3681, -2767},  // J-U-2N
    {103, -108336, -100242},  // 2U-2N
    {104, -13590, 24903},  // J-2U+2N
    {105, -972, -4230},  // J-3U+2N
    {106, 62826, -19421},  // S-4U+2N
    {107, -32797, 6861},  // U-3N
    {108, 33890, -41979},  // 2U-3N
    {109, 6226, 876},  // 3U-3N
    {110, -55610, -14604},  // 3U-4N
    {111, -781, -695},  // 4U-4N
    {112, 3226, -32910},  // 3U-5N
    {116, 1818, 251},  // 4U-5N
    {113, 1615, -247},  // 5U-5N
    {77, -12135, -481},  // 2S-2U
};
inline constexpr PeriodicTerm kUranus1Lambda[] = {
    {28, 303, 1819},  // J
    {3, -5, 86},  // 2J
    {29, 141, 348},  // S
    {51, -24, 6},  // 3J-5S
    {82, 12316, 646},  // U
    {83, 1, 251},  // Ve-U
    {84, 1, 265},  // E-U
    {85, -1801, 34158},  // J-U
    {86, -336, 1617},  // 2J-U
    {75, -2, 7533},  // S-U
    {87, -415, 15},  // 2S-U
    {88, -31, 76},  // 2U
    {66, 323, -598},  // J-2U
    {89, 13, 246},  // 2J-2U
    {76, -1485, -589},  // S-2U
    {90, -45, 14},  // 3U
    {91, -2, 31},  // J-3U
    {92, -16, -82},  // 2J-3U
    {78, 7554, -2954},  // S-3U
    {79, -232, -377},  // 2S-3U
    {93, 9, 443},  // 3S-3U
    {114, -35, 11},  // S-4U
    {94, 165, 67},  // 2S-4U
    {95, -90, -136},  // 3S-4U
    {96, 3, 165},  // 4S-4U
    {115, 44, 19},  // 3S-5U
    {97, -39, -47},  // 4S-5U
    {98, -6842, 4734},  // N
    {99, -865, 659},  // U-N
    {100, 3491, 1649},  // 2N
    {101, -936, 560},  // J-2N
    {102, 132, -75},  // J-U-2N
    {103, 12863, -5184},  // 2U-2N
    {104, -949, -511},  // J-2U+2N
    {105, 134, 37},  // J-3U+2N
    {106, 3374, -3007},  // S-4U+2N
    {107, -3924, -728},  // U-3N
    {108, 913, -6494},  // 2U-3N
    {109, 1, -507},  // 3U-3N
    {110, 4258, -3428},  // 3U-4N
    {111, -19, -343},  // 4U-4N
    {112, -1030, -3516},  // 3U-5N
    {116, 2, -28},  // 4U-5N
    {113, -5, -134},  // 5U-5N
    {77, 3, 1287},  // 2S-2U
};
inline constexpr PeriodicTerm kUranus1LambdaTimesT[] = {
    {117, 6360, -7808},  // U-2N
};
inline constexpr PeriodicTerm kUranus1K[] = {
    {25, 189, 0},  // Ve
    {26, 200, 0},  // E
    {28, 27462, -3},  // J
    {3, 1257, 269},  // 2J
    {118, 62, 28},  // 3J
    {29, 6123, 28},  // S
    {37, 2, 352},  // 2S
    {80, 86, 20},  // J-5S
    {51, -78, -19},  // 3J-5S
    {82, 20331, 6369},  // U
    {83, 3, -1},  // Ve-U
    {84, 3, -1},  // E-U
    {119, 169, -40},  // J+U
    {85, 533, -272},  // J-U
    {86, 23, -2},  // 2J-U
    {75, 122, -24},  // S-U
    {87, -44, 11},  // 2S-U
    {88, -844, -107},  // 2U
    {120, 64, -1},  // Ve-2U
    {121, 68, -1},  // E-2U
    {66, 11641, 670},  // J-2U
    {89, 478, 94},  // 2J-2U
    {76, 3041, -64},  // S-2U
    {90, 83, 8},  // 3U
    {91, -793, -133},  // J-3U
    {92, -200, -9},  // 2J-3U
    {78, 48, 2393},  // S-3U
    {79, -798, -31},  // 2S-3U
    {93, 7, -23},  // 3S-3U
    {114, 20, -61},  // S-4U
    {94, 289, -159},  // 2S-4U
    {95, -275, 5},  // 3S-4U
    {96, 2, -14},  // 4S-4U
    {122, -3, 6},  // S-5U
    {115, 108, -60},  // 3S-5U
    {97, -110, 10},  // 4S-5U
    {123, 53, -25},  // 4S-6U
    {98, 2513, 8423},  // N
    {99, 2057, 2169},  // U-N
    {100, 1008, 2529},  // 2N
    {101, 14, -76},  // J-2N
    {102, 263, 353},  // J-U-2N
    {103, 10540, 3354},  // 2U-2N
    {104, 42, -44},  // J-2U+2N
    {105, -271, 360},  // J-3U+2N
    {106, 1467, 455},  // S-4U+2N
    {107, -672, -4254},  // U-3N
    {108, -3471, -1386},  // 2U-3N
    {109, -12, -25},  // 3U-3N
    {110, 4870, -706},  // 3U-4N
    {111, -80, -5},  // 4U-4N
    {112, -2631, 364},  // 3U-5N
    {116, 55, -2},  // 4U-5N
    {113, -45, 3},  // 5U-5N
    {77, 0, 150},  // 2S-2U
};
inline constexpr PeriodicTerm kUranus1H[] = {
    {25, 0, 189},  // Ve
    {26, 0, 200},  // E
    {28, 7, 27470},  // J
    {3, -270, 1256},  // 2J
    {118, -28, 62},  // 3J
    {29, -25, 6145},  // S
    {37, -356, 5},  // 2S
    {80, 21, -73},  // J-5S
    {51, 25, -76},  // 3J-5S
    {82, -94, 2734},  // U
    {83, -1, -6},  // Ve-U
    {84, -1, -6},  // E-U
    {119, 18, 175},  // J+U
    {85, -9, -960},  // J-U
    {86, 7, -41},  // 2J-U
    {75, 23, -268},  // S-U
    {87, 15, -46},  // 2S-U
    {88, 150, -889},  // 2U
    {120, -1, -63},  // Ve-2U
    {121, -1, -68},  // E-2U
    {66, 795, -11590},  // J-2U
    {89, 99, -465},  // 2J-2U
    {76, -116, -3009},  // S-2U
    {90, 21, 68},  // 3U
    {91, -143, 788},  // J-3U
    {92, -14, 195},  // 2J-3U
    {78, -555, 3552},  // S-3U
    {79, 18, 782},  // 2S-3U
    {93, -7, 31},  // 3S-3U
    {114, -64, -53},  // S-4U
    {94, -157, -291},  // 2S-4U
    {95, 1, 277},  // 3S-4U
    {96, -5, 5},  // 4S-4U
    {122, 13, -1},  // S-5U
    {115, -52, -104},  // 3S-5U
    {97, -3, 104},  // 4S-5U
    {123, -24, -50},  // 4S-6U
    {98, 8871, -2560},  // N
    {99, -470, -2607},  // U-N
    {100, 1119, -3187},  // 2N
    {101, 31, -46},  // J-2N
    {102, 419, -280},  // J-U-2N
    {103, -4379, -11651},  // 2U-2N
    {104, 28, 6},  // J-2U+2N
    {105, 407, 328},  // J-3U+2N
    {106, -5594, 1388},  // S-4U+2N
    {107, 4548, -1127},  // U-3N
    {108, -6054, 4543},  // 2U-3N
    {109, -20, 121},  // 3U-3N
    {110, -3359, -3956},  // 3U-4N
    {111, -25, 75},  // 4U-4N
    {112, -1399, 3985},  // 3U-5N
    {116, 3, -3},  // 4U-5N
    {113, -29, 3},  // 5U-5N
    {77, 183, 19},  // 2S-2U
};
inline constexpr PeriodicTerm kUranus2A[] = {
    {82, 77349, -39576},  // U
    {83, 4879, -65},  // Ve-U
    {84, 5177, -66},  // E-U
    {85, 806613, -14563},  // J-U
    {86, 35048, 7783},  // 2J-U
    {75, 207626, -3452},  // S-U
    {87, -183, 10740},  // 2S-U
    {66, -54589, -7841},  // J-2U
    {89, -3438, -558},  // 2J-2U
    {76, -10127, -11157},  // S-2U
    {90, 468, 371},  // 3U
    {91, 2110, 569},  // J-3U
    {92, 1313, 280},  // 2J-3U
    {78, 64800, -72279},  // S-3U
    {79, 4028, -2190},  // 2S-3U
    {93, -5047, 375},  // 3S-3U
    {94, -1142, 1971},  // 2S-4U
    {95, 1760, -1441},  // 3S-4U
    {96, -2390, 333},  // 4S-4U
    {97, 574, -610},  // 4S-5U
    {98, 19818, 4269},  // N
    {99, -10240, -19750},  // U-N
    {100, 21582, 28881},  // 2N
    {101, 363, -9757},  // J-2N
    {102, -3998, 6919},  // J-U-2N
    {103, 9541, -124186},  // 2U-2N
    {104, -30, -6134},  // J-2U+2N
    {105, -2282, -6909},  // J-3U+2N
    {106, 117209, 69723},  // S-4U+2N
    {107, -6907, -7294},  // U-3N
    {108, 3161, 20395},  // 2U-3N
    {109, 4494, 551},  // 3U-3N
    {110, -42991, -14763},  // 3U-4N
    {111, 1525, -3246},  // 4U-4N
    {112, 11023, -6761},  // 3U-5N
    {116, 786, 738},  // 4U-5N
    {113, 1552, -362},  // 5U-5N
    {77, -12041, -448},  // 2S-2U
};
inline constexpr PeriodicTerm kUranus2Lambda[] = {
    {28, 340, 1848},  // J
    {3, -4, 92},  // 2J
    {29, 164, 409},  // S
    {37, -35, 9},  // 2S
    {80, -23, -10},  // J-5S
    {82, -6069, 5104},  // U
    {83, 3, 251},  // Ve-U
    {84, 3, 265},  // E-U
    {85, 477, 34229},  // J-U
    {86, -357, 1645},  // 2J-U
    {75, 95, 7601},  // S-U
    {87, -410, 8},  // 2S-U
    {66, 130, -731},  // J-2U
    {89, 20, 252},  // 2J-2U
    {76, -1524, -442},  // S-2U
    {90, 28, -47},  // 3U
    {91, -7, 36},  // J-3U
    {92, 18, -89},  // 2J-3U
    {78, -9667, 9430},  // S-3U
    {79, -242, -361},  // 2S-3U
    {93, 21, 444},  // 3S-3U
    {114, 37, -15},  // S-4U
    {94, 84, 44},  // 2S-4U
    {95, -77, -145},  // 3S-4U
    {96, -1, 160},  // 4S-4U
    {115, 25, 12},  // 3S-5U
    {97, -38, -72},  // 4S-5U
    {98, -1590, 14673},  // N
    {99, 1834, 839},  // U-N
    {100, -2502, -1973},  // 2N
    {101, 388, 82},  // J-2N
    {102, -62, -82},  // J-U-2N
    {103, 3975, 5024},  // 2U-2N
    {104, 257, -77},  // J-2U+2N
    {105, 79, 7},  // J-3U+2N
    {106, -21898, -17665},  // S-4U+2N
    {107, -6511, -1836},  // U-3N
    {108, -9057, 10177},  // 2U-3N
    {109, 73, -625},  // 3U-3N
    {110, 2068, -1400},  // 3U-4N
    {111, 49, -278},  // 4U-4N
    {112, 4155, 7549},  // 3U-5N
    {116, -35, -135},  // 4U-5N
    {113, -28, -136},  // 5U-5N
    {77, 28, 1295},  // 2S-2U
};
inline constexpr PeriodicTerm kUranus2LambdaTimesT[] = {
    {117, -2068, -3682},  // U-2N
};
inline constexpr PeriodicTerm kUranus2K[] = {
    {25, 189, 0},  // Ve
    {26, 200, 0},  // E
    {28, 27468, 0},  // J
    {3, 1275, 299},  // 2J
    {118, 64, 31},  // 3J
    {29, 6139, -19},  // S
    {37, -10, 352},  // 2S
    {80, 67, -1},  // J-5S
    {51, -90, -3},  // 3J-5S
    {82, 12566, 1478},  // U
    {83, 3, -1},  // Ve-U
    {84, 3, -1},  // E-U
    {119, 159, -31},  // J+U
    {85, 300, -118},  // J-U
    {86, 22, -1},  // 2J-U
    {75, 113, -10},  // S-U
    {87, -46, 2},  // 2S-U
    {88, -857, -168},  // 2U
    {120, 64, -2},  // Ve-2U
    {121, 68, -2},  // E-2U
    {66, 12032, -216},  // J-2U
    {89, 488, 104},  // 2J-2U
    {76, 3047, -181},  // S-2U
    {90, 50, 31},  // 3U
    {91, -813, -133},  // J-3U
    {92, -205, -7},  // 2J-3U
    {78, -278, 1831},  // S-3U
    {79, -805, 40},  // 2S-3U
    {93, -12, -36},  // 3S-3U
    {114, 47, -90},  // S-4U
    {94, 275, -157},  // 2S-4U
    {95, -272, 20},  // 3S-4U
    {96, -1, -15},  // 4S-4U
    {122, 8, 8},  // S-5U
    {115, 92, -64},  // 3S-5U
    {97, -111, 16},  // 4S-5U
    {123, 36, -27},  // 4S-6U
    {98, 5635, -4515},  // N
    {99, -160, -518},  // U-N
    {100, -595, -912},  // 2N
    {101, 14, 93},  // J-2N
    {102, 146, -304},  // J-U-2N
    {103, 2381, -706},  // 2U-2N
    {104, -43, -92},  // J-2U+2N
    {105, -24, 81},  // J-3U+2N
    {106, 996, 563},  // S-4U+2N
    {107, 3237, -2379},  // U-3N
    {108, 6306, -396},  // 2U-3N
    {109, 78, -28},  // 3U-3N
    {110, -459, -1828},  // 3U-4N
    {111, -5, -48},  // 4U-4N
    {112, 721, -2745},  // 3U-5N
    {116, 117, -61},  // 4U-5N
    {113, -17, 4},  // 5U-5N
    {77, -6, 153},  // 2S-2U
};
inline constexpr PeriodicTerm kUranus2H[] = {
    {25, 0, 189},  // Ve
    {26, 0, 200},  // E
    {28, -11, 27460},  // J
    {3, -298, 1275},  // 2J
    {118, -32, 62},  // 3J
    {29, 19, 6133},  // S
    {37, -350, -10},  // 2S
    {80, 15, -91},  // J-5S
    {51, 2, -75},  // 3J-5S
    {82, -8605, 9241},  // U
    {83, -1, -6},  // Ve-U
    {84, -1, -6},  // E-U
    {119, 28, 186},  // J+U
    {85, -208, -1200},  // J-U
    {86, 5, -42},  // 2J-U
    {75, 38, -290},  // S-U
    {87, 13, -41},  // 2S-U
    {88, 108, -815},  // 2U
    {120, -2, -64},  // Ve-2U
    {121, -2, -68},  // E-2U
    {66, -30, -11299},  // J-2U
    {89, 100, -472},  // 2J-2U
    {76, -373, -2967},  // S-2U
    {90, -74, 80},  // 3U
    {91, -138, 820},  // J-3U
    {92, -4, 199},  // 2J-3U
    {78, -3387, 2744},  // S-3U
    {79, -19, 763},  // 2S-3U
    {93, 6, 15},  // 3S-3U
    {114, -66, 17},  // S-4U
    {94, -162, -289},  // 2S-4U
    {95, 16, 271},  // 3S-4U
    {96, -5, 13},  // 4S-4U
    {122, -1, 2},  // S-5U
    {115, -56, -100},  // 3S-5U
    {97, 10, 109},  // 4S-5U
    {123, -28, -44},  // 4S-6U
    {98, 1454, -5626},  // N
    {99, 923, 628},  // U-N
    {100, 3, -2375},  // 2N
    {101, -154, 4},  // J-2N
    {102, 69, -119},  // J-U-2N
    {103, -10161, 7936},  // 2U-2N
    {104, 88, -99},  // J-2U+2N
    {105, -248, 244},  // J-3U+2N
    {106, -5796, -7519},  // S-4U+2N
    {107, 3494, 544},  // U-3N
    {108, 4981, -3489},  // 2U-3N
    {109, 18, 19},  // 3U-3N
    {110, 1460, 5544},  // 3U-4N
    {111, -127, 33},  // 4U-4N
    {112, -240, -2521},  // 3U-5N
    {116, -24, -116},  // 4U-5N
    {113, -65, -3},  // 5U-5N
    {77, 191, 35},  // 2S-2U
};
inline constexpr PeriodicTerm kUranus3A[] = {
    {85, 803050, 20},  // J-U (given)
    {77, -12030, -610},  // 2S-2U (given)
    {82, -182447, -34468},  // U
    {83, 4878, -59},  // Ve-U
    {84, 5176, -62},  // E-U
    {86, 35415, 8662},  // 2J-U
    {75, 206166, -2716},  // S-U
    {87, -667, 10179},  // 2S-U
    {88, 3254, 359},  // 2U
    {66, -42101, -6935},  // J-2U
    {89, -3491, -741},  // 2J-2U
    {76, -12579, -10112},  // S-2U
    {91, 2098, 679},  // J-3U
    {92, 802, 176},  // 2J-3U
    {78, -54031, -36027},  // S-3U
    {79, 4015, -2146},  // 2S-3U
    {93, -5025, 186},  // 3S-3U
    {94, 212, 1073},  // 2S-4U
    {95, 1953, -748},  // 3S-4U
    {96, -2091, 149},  // 4S-4U
    {115, -545, 519},  // 3S-5U
    {97, 1182, -532},  // 4S-5U
    {98, 53999, 62782},  // N
    {99, 16298, -1223},  // U-N
    {100, 30112, -36500},  // 2N
    {101, 8273, 5229},  // J-2N
    {102, -851, 505},  // J-U-2N
    {103, 60028, 167692},  // 2U-2N
    {104, -8817, 5181},  // J-2U+2N
    {105, 367, -828},  // J-3U+2N
    {106, 64124, -61474},  // S-4U+2N
    {107, -38977, -14387},  // U-3N
    {108, 82012, -8895},  // 2U-3N
    {109, 5641, -397},  // 3U-3N
    {110, 50576, -49564},  // 3U-4N
    {111, 4645, -2750},  // 4U-4N
    {112, -18464, -40185},  // 3U-5N
    {113, 1741, -481},  // 5U-5N
};
inline constexpr PeriodicTerm kUranus3Lambda[] = {
    {117, 8350, -150160},  // U-2N (given)
    {77, -10, 1290},  // 2S-2U (given)
    {28, 321, 1898},  // J
    {3, -7, 95},  // 2J
    {29, 111, 366},  // S
    {37, -21, -16},  // 2S
    {82, -2052, 2902},  // U
    {83, 3, 251},  // Ve-U
    {84, 3, 265},  // E-U
    {85, -774, 34068},  // J-U
    {86, -402, 1665},  // 2J-U
    {75, 69, 7509},  // S-U
    {87, -387, -11},  // 2S-U
    {88, -14, 59},  // 2U
    {66, -15, -91},  // J-2U
    {89, 14, 250},  // 2J-2U
    {76, -1524, -344},  // S-2U
    {90, 29, 46},  // 3U
    {91, -5, 42},  // J-3U
    {92, 10, -56},  // 2J-3U
    {78, 426, -1922},  // S-3U
    {79, -228, -373},  // 2S-3U
    {93, 17, 435},  // 3S-3U
    {94, 103, 86},  // 2S-4U
    {95, -95, -147},  // 3S-4U
    {96, 8, 172},  // 4S-4U
    {115, 41, 34},  // 3S-5U
    {97, -44, -56},  // 4S-5U
    {98, 5947, -2393},  // N
    {99, 161, -1058},  // U-N
    {100, -479, -1133},  // 2N
    {101, -92, 762},  // J-2N
    {102, 250, -91},  // J-U-2N
    {103, 4407, -968},  // 2U-2N
    {104, -72, -720},  // J-2U+2N
    {105, -214, -130},  // J-3U+2N
    {106, 4988, -6917},  // S-4U+2N
    {107, -134, -3546},  // U-3N
    {108, 2575, -6272},  // 2U-3N
    {109, 115, -633},  // 3U-3N
    {110, -793, -1776},  // 3U-4N
    {111, 32, -251},  // 4U-4N
    {112, -3023, -286},  // 3U-5N
    {116, -63, -169},  // 4U-5N
    {113, -32, -147},  // 5U-5N
};
inline constexpr PeriodicTerm kUranus3LambdaTimesT[] = {
    {117, -230, 70},  // U-2N (given)
};
inline constexpr PeriodicTerm kUranus3K[] = {
    {28, 27450, 0},  // J (given)
    {77, -20, 150},  // 2S-2U (given)
    {25, 189, 0},  // Ve
    {26, 200, 0},  // E
    {3, 1287, 331},  // 2J
    {118, 63, 35},  // 3J
    {29, 6147, 2},  // S
    {37, -25, 331},  // 2S
    {80, 89, -10},  // J-5S
    {51, -71, 6},  // 3J-5S
    {82, 106, 2144},  // U
    {83, 3, -1},  // Ve-U
    {84, 3, -1},  // E-U
    {119, 168, -27},  // J+U
    {85, 528, -140},  // J-U
    {86, 22, -3},  // 2J-U
    {75, 131, -43},  // S-U
    {87, -44, 9},  // 2S-U
    {88, -817, -152},  // 2U
    {120, 63, -2},  // Ve-2U
    {121, 68, -2},  // E-2U
    {66, 11728, 190},  // J-2U
    {89, 486, 115},  // 2J-2U
    {76, 2756, -302},  // S-2U
    {90, 21, 22},  // 3U
    {91, -835, -137},  // J-3U
    {92, -206, -11},  // 2J-3U
    {78, -7407, -390},  // S-3U
    {79, -751, 20},  // 2S-3U
    {93, -5, -13},  // 3S-3U
    {114, 29, -18},  // S-4U
    {94, 284, -154},  // 2S-4U
    {95, -272, 22},  // 3S-4U
    {96, -3, -18},  // 4S-4U
    {122, 5, -1},  // S-5U
    {115, 105, -49},  // 3S-5U
    {97, -110, 10},  // 4S-5U
    {123, 50, -24},  // 4S-6U
    {98, 2690, -1409},  // N
    {99, 1484, -288},  // U-N
    {100, 609, -4485},  // 2N
    {101, 19, -9},  // J-2N
    {102, 283, -12},  // J-U-2N
    {103, 6094, 13521},  // 2U-2N
    {104, -20, 28},  // J-2U+2N
    {105, -319, 79},  // J-3U+2N
    {106, 7594, -7782},  // S-4U+2N
    {107, 550, -2127},  // U-3N
    {108, 1552, -3283},  // 2U-3N
    {109, -9, -56},  // 3U-3N
    {110, 4764, -3789},  // 3U-4N
    {111, 39, -63},  // 4U-4N
    {112, -1224, -393},  // 3U-5N
    {116, 97, -1},  // 4U-5N
    {113, 17, 3},  // 5U-5N
};
inline constexpr PeriodicTerm kUranus3H[] = {
    {28, 0, 27470},  // J (given)
    {77, 170, 40},  // 2S-2U (given)
    {25, 0, 189},  // Ve
    {26, 0, 200},  // E
    {3, -330, 1288},  // 2J
    {118, -36, 64},  // 3J
    {29, -21, 6134},  // S
    {37, -331, -28},  // 2S
    {80, -18, -75},  // J-5S
    {51, -12, -77},  // 3J-5S
    {82, 3396, 7414},  // U
    {83, -1, -6},  // Ve-U
    {84, -1, -6},  // E-U
    {119, 34, 187},  // J+U
    {85, -254, -858},  // J-U
    {86, 8, -44},  // 2J-U
    {75, 5, -272},  // S-U
    {87, 10, -47},  // 2S-U
    {88, 132, -887},  // 2U
    {120, -1, -64},  // Ve-2U
    {121, -2, -68},  // E-2U
    {66, 388, -11529},  // J-2U
    {89, 112, -481},  // 2J-2U
    {76, -167, -2895},  // S-2U
    {90, 17, -11},  // 3U
    {91, -127, 840},  // J-3U
    {92, -11, 201},  // 2J-3U
    {78, 6879, 3876},  // S-3U
    {79, 3, 826},  // 2S-3U
    {93, -13, 18},  // 3S-3U
    {114, -57, -25},  // S-4U
    {94, -154, -277},  // 2S-4U
    {95, 10, 266},  // 3S-4U
    {96, -7, 6},  // 4S-4U
    {122, -2, 0},  // S-5U
    {115, -49, -103},  // 3S-5U
    {97, 11, 98},  // 4S-5U
    {123, -33, -47},  // 4S-6U
    {98, -9808, -4169},  // N
    {99, -1084, 293},  // U-N
    {100, 1343, 1955},  // 2N
    {101, 94, 32},  // J-2N
    {102, 29, -402},  // J-U-2N
    {103, -7461, -246},  // 2U-2N
    {104, -4, -110},  // J-2U+2N
    {105, -68, 379},  // J-3U+2N
    {106, -6786, 4891},  // S-4U+2N
    {107, 3734, 4355},  // U-3N
    {108, -8638, 3952},  // 2U-3N
    {109, 77, 10},  // 3U-3N
    {110, 1247, 2160},  // 3U-4N
    {111, -104, -21},  // 4U-4N
    {112, 3675, 3467},  // 3U-5N
    {116, -42, -162},  // 4U-5N
    {113, -57, 3},  // 5U-5N
};
inline constexpr PeriodicTerm kUranus4A[] = {
    {82, 23371, -168879},  // U
    {83, 4882, -28},  // Ve-U
    {84, 5183, -28},  // E-U
    {85, 796505, -11075},  // J-U
    {86, 35816, 9495},  // 2J-U
    {75, 207904, -3128},  // S-U
    {87, -1317, 10129},  // 2S-U
    {88, 4339, 2641},  // 2U
    {66, -44018, -24649},  // J-2U
    {89, -3461, -717},  // 2J-2U
    {76, -23818, -10479},  // S-2U
    {91, 2157, 666},  // J-3U
    {92, 1073, -248},  // 2J-3U
    {78, 119363, -7057},  // S-3U
    {79, 3966, -2496},  // 2S-3U
    {93, -5032, 267},  // 3S-3U
    {114, 5160, -675},  // S-4U
    {95, 2127, -960},  // 3S-4U
    {96, -2159, 27},  // 4S-4U
    {97, 827, -520},  // 4S-5U
    {98, -9132, 93698},  // N
    {99, 12778, 40405},  // U-N
    {100, 41339, 136051},  // 2N
    {101, -472, 4059},  // J-2N
    {102, -3047, 10149},  // J-U-2N
    {103, 27331, -101727},  // 2U-2N
    {104, 5675, 154},  // J-2U+2N
    {105, 4229, 8064},  // J-3U+2N
    {106, -133253, 91366},  // S-4U+2N
    {107, -46964, 57041},  // U-3N
    {108, 70891, -5420},  // 2U-3N
    {109, 1188, 2251},  // 3U-3N
    {110, -111577, 80211},  // 3U-4N
    {111, 5178, -5001},  // 4U-4N
    {112, -6772, -39073},  // 3U-5N
    {116, 5817, 87},  // 4U-5N
    {113, 1817, -312},  // 5U-5N
    {77, -12118, -339},  // 2S-2U
};
inline constexpr PeriodicTerm kUranus4Lambda[] = {
    {28, 284, 1966},  // J
    {3, -13, 98},  // 2J
    {29, 130, 457},  // S
    {80, -20, 31},  // J-5S
    {82, -395, -760},  // U
    {83, 1, 251},  // Ve-U
    {84, 1, 265},  // E-U
    {85, 574, 34030},  // J-U
    {86, -443, 1684},  // 2J-U
    {75, 43, 7615},  // S-U
    {87, -392, -42},  // 2S-U
    {88, -63, 6},  // 2U
    {66, 431, 543},  // J-2U
    {89, 13, 240},  // 2J-2U
    {76, -1527, -396},  // S-2U
    {90, -63, 0},  // 3U
    {91, -1, 43},  // J-3U
    {92, -21, -77},  // 2J-3U
    {78, 1650, -10166},  // S-3U
    {79, -240, -366},  // 2S-3U
    {93, 7, 453},  // 3S-3U
    {114, 19, 15},  // S-4U
    {94, 144, 44},  // 2S-4U
    {95, -86, -128},  // 3S-4U
    {96, 12, 174},  // 4S-4U
    {115, 56, 17},  // 3S-5U
    {97, -37, -59},  // 4S-5U
    {98, -557, -2295},  // N
    {99, 321, -1363},  // U-N
    {100, 483, 104},  // 2N
    {101, -140, -113},  // J-2N
    {102, 49, -605},  // J-U-2N
    {103, 342, -990},  // 2U-2N
    {104, -138, 193},  // J-2U+2N
    {105, -438, -465},  // J-3U+2N
    {106, 12165, 10509},  // S-4U+2N
    {107, 724, -1303},  // U-3N
    {108, -475, 386},  // 2U-3N
    {109, 5, -645},  // 3U-3N
    {110, -73, -457},  // 3U-4N
    {111, 8, -221},  // 4U-4N
    {112, -54, -499},  // 3U-5N
    {116, -12, -103},  // 4U-5N
    {113, -32, -177},  // 5U-5N
    {77, 15, 1299},  // 2S-2U
};
inline constexpr PeriodicTerm kUranus4LambdaTimesT[] = {
    {117, 7718, 5152},  // U-2N
};
inline constexpr PeriodicTerm kUranus4K[] = {
    {25, 189, 0},  // Ve
    {26, 200, 0},  // E
    {28, 27463, 5},  // J
    {3, 1304, 354},  // 2J
    {118, 64, 38},  // 3J
    {29, 6115, 8},  // S
    {37, -47, 324},  // 2S
    {80, 47, -18},  // J-5S
    {51, -78, 22},  // 3J-5S
    {82, 13960, -1198},  // U
    {83, 3, -1},  // Ve-U
    {84, 3, -1},  // E-U
    {119, 182, -21},  // J+U
    {85, 663, 16},  // J-U
    {86, 24, -2},  // 2J-U
    {75, 144, -26},  // S-U
    {87, -36, 15},  // 2S-U
    {88, -877, -55},  // 2U
    {120, 64, -1},  // Ve-2U
    {121, 68, -1},  // E-2U
    {66, 11488, -330},  // J-2U
    {89, 493, 127},  // 2J-2U
    {76, 2607, -627},  // S-2U
    {90, 65, -67},  // 3U
    {91, -853, -126},  // J-3U
    {92, -203, -14},  // 2J-3U
    {78, 7446, -2214},  // S-3U
    {79, -796, -45},  // 2S-3U
    {93, 14, -21},  // 3S-3U
    {114, 29, -193},  // S-4U
    {94, 284, -146},  // 2S-4U
    {95, -269, 18},  // 3S-4U
    {96, 0, -8},  // 4S-4U
    {122, 8, -5},  // S-5U
    {115, 100, -51},  // 3S-5U
    {97, -107, 6},  // 4S-5U
    {123, 49, -17},  // 4S-6U
    {98, -2853, 4339},  // N
    {99, -994, 258},  // U-N
    {100, -1989, 2196},  // 2N
    {101, -9, -88},  // J-2N
    {102, 80, 152},  // J-U-2N
    {103, 8159, 3230},  // 2U-2N
    {104, -131, -24},  // J-2U+2N
    {105, 47, 76},  // J-3U+2N
    {106, -6722, 11133},  // S-4U+2N
    {107, 343, 3255},  // U-3N
    {108, 4251, -489},  // 2U-3N
    {109, -20, -111},  // 3U-3N
    {110, -4737, -4985},  // 3U-4N
    {111, 170, -67},  // 4U-4N
    {112, -601, -15},  // 3U-5N
    {116, 105, 68},  // 4U-5N
    {113, 72, -28},  // 5U-5N
    {77, -24, 146},  // 2S-2U
};
inline constexpr PeriodicTerm kUranus4H[] = {
    {25, 0, 189},  // Ve
    {26, 0, 200},  // E
    {28, -24, 27441},  // J
    {3, -353, 1304},  // 2J
    {118, -38, 65},  // 3J
    {29, 35, 6133},  // S
    {37, -332, -44},  // 2S
    {80, -9, -100},  // J-5S
    {51, -14, -58},  // 3J-5S
    {82, 6428, 9171},  // U
    {83, 0, -6},  // Ve-U
    {84, -1, -7},  // E-U
    {119, 27, 191},  // J+U
    {85, 281, -491},  // J-U
    {86, 10, -45},  // 2J-U
    {75, 67, -300},  // S-U
    {87, 25, -50},  // 2S-U
    {88, 224, -737},  // 2U
    {120, -1, -63},  // Ve-2U
    {121, -1, -68},  // E-2U
    {66, -439, -11500},  // J-2U
    {89, 131, -481},  // 2J-2U
    {76, -59, -3233},  // S-2U
    {90, 19, 87},  // 3U
    {91, -131, 864},  // J-3U
    {92, -15, 201},  // 2J-3U
    {78, 12300, 648},  // S-3U
    {79, 32, 779},  // 2S-3U
    {93, -7, 30},  // 3S-3U
    {114, -125, -185},  // S-4U
    {94, -149, -257},  // 2S-4U
    {95, 10, 271},  // 3S-4U
    {96, -3, 7},  // 4S-4U
    {122, 20, 16},  // S-5U
    {115, -56, -102},  // 3S-5U
    {97, -2, 105},  // 4S-5U
    {123, -27, -43},  // 4S-6U
    {98, -3713, 6048},  // N
    {99, -2425, -402},  // U-N
    {100, -4212, 2950},  // 2N
    {101, -58, -339},  // J-2N
    {102, 190, -31},  // J-U-2N
    {103, -817, 7408},  // 2U-2N
    {104, -249, -151},  // J-2U+2N
    {105, 120, -75},  // J-3U+2N
    {106, -12335, 5390},  // S-4U+2N
    {107, 1417, 5273},  // U-3N
    {108, 5014, -2034},  // 2U-3N
    {109, 117, -271},  // 3U-3N
    {110, 26, -6005},  // 3U-4N
    {111, 14, -171},  // 4U-4N
    {112, -1437, 941},  // 3U-5N
    {116, -215, 52},  // 4U-5N
    {113, -43, 16},  // 5U-5N
    {77, 175, 49},  // 2S-2U
};
inline constexpr PeriodicTerm kUranus5A[] = {
    {82, 20957, -30095},  // U
    {83, 4891, 10},  // Ve-U
    {84, 5192, 10},  // E-U
    {85, 806367, 76302},  // J-U
    {86, 36126, 10347},  // 2J-U
    {75, 172950, -22588},  // S-U
    {87, -1677, 9292},  // 2S-U
    {88, -49152, 26159},  // 2U
    {66, -39020, 22961},  // J-2U
    {89, -3496, -742},  // 2J-2U
    {76, 27711, 5316},  // S-2U
    {91, 2266, 845},  // J-3U
    {78, 62, -58461},  // S-3U
    {79, 3978, -1758},  // 2S-3U
    {93, -5178, -40},  // 3S-3U
    {114, 7518, -39131},  // S-4U
    {94, -3795, 25510},  // 2S-4U
    {95, 1604, -1030},  // 3S-4U
    {96, -2459, -302},  // 4S-4U
    {122, -30, 3754},  // S-5U
    {98, 3594, -19295},  // N
    {99, -9954, -19019},  // U-N
    {100, 84977, -79393},  // 2N
    {101, 8319, -40776},  // J-2N
    {102, -1255, -13522},  // J-U-2N
    {103, -40522, 26899},  // 2U-2N
    {104, -12103, -39449},  // J-2U+2N
    {105, -1800, -14618},  // J-3U+2N
    {106, 5532, -29791},  // S-4U+2N
    {107, 24901, -4655},  // U-3N
    {108, -11889, 962},  // 2U-3N
    {109, 121429, -73384},  // 3U-3N
    {110, -89383, 81602},  // 3U-4N
    {111, 75903, -35548},  // 4U-4N
    {112, -163, 34266},  // 3U-5N
    {116, -113041, 72588},  // 4U-5N
    {113, 2159, -283},  // 5U-5N
    {77, -12014, -680},  // 2S-2U
};
inline constexpr PeriodicTerm kUranus5Lambda[] = {
    {28, 224, 1950},  // J
    {3, -16, 96},  // 2J
    {29, 144, 391},  // S
    {82, 809, -1064},  // U
    {83, -1, 250},  // Ve-U
    {84, -1, 264},  // E-U
    {85, -3150, 33045},  // J-U
    {86, -479, 1698},  // 2J-U
    {75, 24, 7069},  // S-U
    {87, -353, -55},  // 2S-U
    {88, -294, -581},  // 2U
    {66, -558, -249},  // J-2U
    {89, 15, 245},  // 2J-2U
    {76, -553, -59},  // S-2U
    {90, 2, -77},  // 3U
    {91, -6, 37},  // J-3U
    {92, -4, -105},  // 2J-3U
    {78, 3612, -311},  // S-3U
    {79, -215, -367},  // 2S-3U
    {93, -6, 429},  // 3S-3U
    {114, 51, -885},  // S-4U
    {94, -168, 251},  // 2S-4U
    {95, -72, -157},  // 3S-4U
    {96, 8, 164},  // 4S-4U
    {122, 57, -39},  // S-5U
    {115, 39, -20},  // 3S-5U
    {97, -42, -84},  // 4S-5U
    {98, 16, -1043},  // N
    {99, -105, -1214},  // U-N
    {100, 2373, -1920},  // 2N
    {101, 1642, 946},  // J-2N
    {102, 257, -162},  // J-U-2N
    {103, -767, 36},  // 2U-2N
    {104, 1669, 118},  // J-2U+2N
    {105, 323, -202},  // J-3U+2N
    {106, 5048, -217},  // S-4U+2N
    {107, 176, 55},  // U-3N
    {108, -113, -595},  // 2U-3N
    {109, 2379, -994},  // 3U-3N
    {110, -2107, 1201},  // 3U-4N
    {111, 469, 446},  // 4U-4N
    {112, 40, 702},  // 3U-5N
    {116, -2396, 294},  // 4U-5N
    {113, -9, -181},  // 5U-5N
    {77, -10, 1312},  // 2S-2U
};
inline constexpr PeriodicTerm kUranus5LambdaTimesT[] = {
    {117, 10610, -222},  // U-2N
};
inline constexpr PeriodicTerm kUranus5K[] = {
    {25, 189, 0},  // Ve
    {26, 200, 0},  // E
    {28, 27457, -20},  // J
    {3, 1317, 375},  // 2J
    {118, 65, 41},  // 3J
    {29, 6194, 65},  // S
    {37, -48, 346},  // 2S
    {80, 80, -38},  // J-5S
    {51, -50, 22},  // 3J-5S
    {82, 6280, 387},  // U
    {83, 3, -1},  // Ve-U
    {84, 3, -1},  // E-U
    {119, 189, -16},  // J+U
    {85, -1112, -2224},  // J-U
    {86, 28, 1},  // 2J-U
    {75, 1971, -1682},  // S-U
    {87, -51, 18},  // 2S-U
    {88, -1122, -4222},  // 2U
    {120, 64, 0},  // Ve-2U
    {121, 68, 0},  // E-2U
    {66, 9482, -294},  // J-2U
    {89, 501, 144},  // 2J-2U
    {76, 3785, 1732},  // S-2U
    {90, 78, 64},  // 3U
    {91, -848, -126},  // J-3U
    {92, -209, -13},  // 2J-3U
    {78, -1575, -1941},  // S-3U
    {79, -814, -55},  // 2S-3U
    {93, 34, -62},  // 3S-3U
    {114, -1332, -1520},  // S-4U
    {94, -992, -312},  // 2S-4U
    {95, -253, -9},  // 3S-4U
    {96, 8, -25},  // 4S-4U
    {122, 291, -190},  // S-5U
    {115, 115, -54},  // 3S-5U
    {97, -127, -20},  // 4S-5U
    {123, 6, -26},  // 4S-6U
    {98, 1873, -93},  // N
    {99, 2542, 73},  // U-N
    {100, 11081, 609},  // 2N
    {101, 851, 1032},  // J-2N
    {102, 1298, 87},  // J-U-2N
    {103, 820, -55},  // 2U-2N
    {104, 788, 1101},  // J-2U+2N
    {105, 878, 168},  // J-3U+2N
    {106, -3499, -5144},  // S-4U+2N
    {107, -1556, 300},  // U-3N
    {108, 617, 166},  // 2U-3N
    {109, 4654, 4287},  // 3U-3N
    {110, -4386, -650},  // 3U-4N
    {111, 701, 5429},  // 4U-4N
    {112, -3476, 162},  // 3U-5N
    {116, -4561, -4087},  // 4U-5N
    {113, 56, 53},  // 5U-5N
    {77, -35, 148},  // 2S-2U
};
inline constexpr PeriodicTerm kUranus5H[] = {
    {25, 0, 189},  // Ve
    {26, 0, 200},  // E
    {28, 57, 27478},  // J
    {3, -374, 1317},  // 2J
    {118, -40, 66},  // 3J
    {29, -45, 6097},  // S
    {37, -314, -55},  // 2S
    {80, 20, -39},  // J-5S
    {51, -18, -39},  // 3J-5S
    {82, 2, 4815},  // U
    {83, 0, -6},  // Ve-U
    {84, -1, -6},  // E-U
    {119, 32, 185},  // J+U
    {85, 413, -1247},  // J-U
    {86, 10, -44},  // 2J-U
    {75, 359, -1242},  // S-U
    {87, 5, -31},  // 2S-U
    {88, -1303, -2088},  // 2U
    {120, 0, -64},  // Ve-2U
    {121, 0, -68},  // E-2U
    {66, 886, -12593},  // J-2U
    {89, 147, -483},  // 2J-2U
    {76, -251, -2842},  // S-2U
    {90, 39, 114},  // 3U
    {91, -113, 851},  // J-3U
    {92, -17, 202},  // 2J-3U
    {78, 1074, 678},  // S-3U
    {79, -41, 774},  // 2S-3U
    {93, 10, 20},  // 3S-3U
    {114, -641, 350},  // S-4U
    {94, -592, -282},  // 2S-4U
    {95, 4, 272},  // 3S-4U
    {96, -7, 11},  // 4S-4U
    {122, 176, 75},  // S-5U
    {115, -38, -89},  // 3S-5U
    {97, 7, 104},  // 4S-5U
    {123, -26, -52},  // 4S-6U
    {98, 49, 430},  // N
    {99, 148, 465},  // U-N
    {100, -364, 7030},  // 2N
    {101, -253, 112},  // J-2N
    {102, -451, 230},  // J-U-2N
    {103, 217, 2199},  // 2U-2N
    {104, -217, 132},  // J-2U+2N
    {105, -493, 749},  // J-3U+2N
    {106, 202, 724},  // S-4U+2N
    {107, -178, 434},  // U-3N
    {108, 89, -245},  // 2U-3N
    {109, 517, 1915},  // 3U-3N
    {110, 225, -421},  // 3U-4N
    {111, 1797, 1597},  // 4U-4N
    {112, -137, -1545},  // 3U-5N
    {116, -449, -2060},  // 4U-5N
    {113, 35, 27},  // 5U-5N
    {77, 145, 64},  // 2S-2U
};
inline constexpr TermSegment kUranusSegments[] = {
    {-100.00, -13.00, -16.24,
     {{kUranus0A, 38, nullptr, 0},
      {kUranus0Lambda, 45, kUranus0LambdaTimesT, 1},
      {kUranus0K, 55, nullptr, 0},
      {kUranus0H, 55, nullptr, 0},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{33636, -1206, -156}, {46422, -10530, -1820}, {19874, 816, -509}, {-7619, 2225, 208}, {14, 14, -1}, {-24, 8, 10}}},
    {-14.00, -7.00, -10.50,
     {{kUranus1A, 38, nullptr, 0},
      {kUranus1Lambda, 45, kUranus1LambdaTimesT, 1},
      {kUranus1K, 55, nullptr, 0},
      {kUranus1H, 55, nullptr, 0},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{9819, -1288, 4246}, {-71427, -9546, 1490}, {17368, -883, -100}, {10059, 2314, -425}, {28, -4, -1}, {42, 5, 5}}},
    {-8.00, -2.00, -5.00,
     {{kUranus2A, 38, nullptr, 0},
      {kUranus2Lambda, 45, kUranus2LambdaTimesT, 1},
      {kUranus2K, 55, nullptr, 0},
      {kUranus2H, 55, nullptr, 0},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{-36312, -7319, 10066}, {-133397, -3988, -91}, {7181, -2504, -70}, {22110, 810, -865}, {-8, 7, 2}, {16, -10, 10}}},
    {-3.00, 3.00, 0.00,
     {{kUranus3A, 38, nullptr, 0},
      {kUranus3Lambda, 45, kUranus3LambdaTimesT, 1},
      {kUranus3K, 55, nullptr, 0},
      {kUranus3H, 55, nullptr, 0},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{14163, -8506, -6356}, {-701, -1005, -517}, {-3636, -3327, -762}, {17314, -466, 385}, {2, 17, 9}, {-26, -10, 9}}},
    {2.00, 7.00, 4.50,
     {{kUranus4A, 38, nullptr, 0},
      {kUranus4Lambda, 45, kUranus4LambdaTimesT, 1},
      {kUranus4K, 55, nullptr, 0},
      {kUranus4H, 55, nullptr, 0},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{-17811, -29575, -7054}, {-60792, 12161, -351}, {-17505, -3796, -171}, {9876, -5089, 202}, {35, -8, 11}, {37, -3, -7}}},
    {6.00, 100.00, 7.75,
     {{kUranus5A, 38, nullptr, 0},
      {kUranus5Lambda, 45, kUranus5LambdaTimesT, 1},
      {kUranus5K, 55, nullptr, 0},
      {kUranus5H, 55, nullptr, 0},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{16369, -34318, -23653}, {3962, 11175, 664}, {-12901, -990, -3401}, {36, -2695, -23}, {100, -18, -27}, {66, 54, 1}}},
};

inline constexpr PeriodicTerm kNeptune0A[] = {
    {29, 118, 877},  // S
    {46, 809, 335},  // 2J-4S
    {82, -1737, 3479},  // U
    {85, -1111, 1322},  // J-U
    {98, -395, -19375},  // N
    {124, 9554, -45},  // Ve-N
    {125, 10116, -35},  // E-N
    {126, 1498173, -38377},  // J-N
    {127, 64116, 12524},  // 2J-N
    {128, 3088, 1246},  // 3J-N
    {129, 359580, -3147},  // S-N
    {130, 2194, 20171},  // 2S-N
    {131, 2205, 1917},  // J-5S+N
    {132, -2858, -1167},  // 3J-5S-N
    {99, 65908, -39710},  // U-N
    {133, 7061, -23662},  // J-U+N
    {101, 5097, -9223},  // J-2N
    {134, 3141, -442},  // 2J-2N
    {135, 2352, -3024},  // S-2N
    {136, -2753, 269},  // 2S-2N
    {103, -14396, 3038},  // 2U-2N
    {137, 1070, -1290},  // 2S-3N
    {138, 8811, -16163},  // J+U-3N
    {108, 25008, -22665},  // 2U-3N
    {109, -4145, 2097},  // 3U-3N
    {139, -2371, -171},  // J+U-4N
    {110, -3031, -159},  // 3U-4N
    {111, -5257, 1712},  // 4U-4N
    {112, 10006, -1745},  // 3U-5N
    {116, -1620, 1164},  // 4U-5N
    {140, -4081, 596},  // 5U-6N
};
inline constexpr PeriodicTerm kNeptune0Lambda[] = {
    {28, 333, -277},  // J
    {3, 19, -9},  // 2J
    {29, 85, -64},  // S
    {51, -12, -28},  // 3J-5S
    {141, -37, 33},  // 2J-6S
    {82, -31, 9},  // U
    {85, -41, -20},  // J-U
    {98, 280, -93},  // N
    {124, 2, 315},  // Ve-N
    {125, 1, 332},  // E-N
    {126, 348, 44824},  // J-N
    {127, -393, 2014},  // 2J-N
    {128, -40, 98},  // 3J-N
    {129, 73, 9287},  // S-N
    {130, -587, 60},  // 2S-N
    {131, 86, -92},  // J-5S+N
    {132, 41, -107},  // 3J-5S-N
    {99, 262, 1762},  // U-N
    {133, 330, 474},  // J-U+N
    {101, 37, -7},  // J-2N
    {134, 5, 33},  // 2J-2N
    {135, -83, 13},  // S-2N
    {136, 0, 164},  // 2S-2N
    {103, -39, 768},  // 2U-2N
    {138, 90, 179},  // J+U-3N
    {108, 94, 761},  // 2U-3N
    {109, -37, 399},  // 3U-3N
    {139, -13, -49},  // J+U-4N
    {110, 15, 59},  // 3U-4N
    {111, -48, 205},  // 4U-4N
    {112, -59, 163},  // 3U-5N
    {116, -27, 49},  // 4U-5N
    {140, -54, 25},  // 5U-6N
};
inline constexpr PeriodicTerm kNeptune0LambdaTimesT[] = {
    {117, -3451, -1862},  // U-2N
};
inline constexpr PeriodicTerm kNeptune0K[] = {
    {25, 237, -1},  // Ve
    {26, 250, 0},  // E
    {28, 34385, 12},  // J
    {3, 1540, 305},  // 2J
    {118, 74, 30},  // 3J
    {29, 7607, -27},  // S
    {37, 49, 464},  // 2S
    {46, 39, 26},  // 2J-4S
    {80, 90, 49},  // J-5S
    {51, -88, -50},  // 3J-5S
    {141, -57, -41},  // 2J-6S
    {82, 945, -29},  // U
    {85, -52, -551},  // J-U
    {98, 13329, 681},  // N
    {142, -39, -41},  // J+N
    {126, -83, 344},  // J-N
    {129, -16, -30},  // S-N
    {131, 21, 11},  // J-5S+N
    {99, -1449, 1651},  // U-N
    {133, 97, 270},  // J-U+N
    {143, 79, -1},  // Ve-2N
    {144, 84, -1},  // E-2N
    {101, 13192, -1033},  // J-2N
    {134, 551, 105},  // 2J-2N
    {135, 3412, -49},  // S-2N
    {136, 25, 177},  // 2S-2N
    {103, 185, -75},  // 2U-2N
    {145, 123, -128},  // J-3N
    {146, 32, -88},  // S-3N
    {137, -101, 6},  // 2S-3N
    {138, -91, 245},  // J+U-3N
    {108, -2724, 1023},  // 2U-3N
    {109, 104, -29},  // 3U-3N
    {139, 122, -494},  // J+U-4N
    {110, -70, -18},  // 3U-4N
    {111, 30, -36},  // 4U-4N
    {112, -912, 62},  // 3U-5N
    {140, -25, -1},  // 5U-6N
};
inline constexpr PeriodicTerm kNeptune0H[] = {
    {25, 0, 237},  // Ve
    {26, 0, 250},  // E
    {28, -23, 34403},  // J
    {3, -304, 1539},  // 2J
    {118, -31, 75},  // 3J
    {29, 8, 7608},  // S
    {37, -464, 51},  // 2S
    {46, -27, 52},  // 2J-4S
    {80, 50, -87},  // J-5S
    {51, 51, -89},  // 3J-5S
    {141, -18, 50},  // 2J-6S
    {82, -164, 849},  // U
    {85, -525, 140},  // J-U
    {98, 306, 13653},  // N
    {142, 35, -26},  // J+N
    {126, -41, 69},  // J-N
    {127, -4, 31},  // 2J-N
    {129, -1, 33},  // S-N
    {132, 1, -6},  // 3J-5S-N
    {99, 633, 656},  // U-N
    {133, 2, -26},  // J-U+N
    {143, -1, -79},  // Ve-2N
    {144, -1, -84},  // E-2N
    {101, -1082, -13024},  // J-2N
    {134, 106, -548},  // 2J-2N
    {135, -50, -3418},  // S-2N
    {136, 186, -18},  // 2S-2N
    {103, -221, -122},  // 2U-2N
    {145, -155, -124},  // J-3N
    {146, -92, -37},  // S-3N
    {137, -1, 92},  // 2S-3N
    {138, 59, -36},  // J+U-3N
    {108, 280, 1446},  // 2U-3N
    {109, -56, -21},  // 3U-3N
    {139, -566, -63},  // J+U-4N
    {110, -89, 98},  // 3U-4N
    {111, 58, -128},  // 4U-4N
    {112, -41, 367},  // 3U-5N
    {116, -42, 50},  // 4U-5N
    {140, 93, -16},  // 5U-6N
};
inline constexpr PeriodicTerm kNeptune1A[] = {
    {28, 840, 28},  // J
    {141, 918, 766},  // 2J-6S
    {82, -1173, 108},  // U
    {85, 1111, 315},  // J-U
    {98, 1258, 53},  // N
    {124, 9548, 34},  // Ve-N
    {125, 10110, 44},  // E-N
    {126, 1483620, 996},  // J-N
    {127, 65413, 14325},  // 2J-N
    {128, 3164, 1441},  // 3J-N
    {129, 359560, 2278},  // S-N
    {130, 346, 19638},  // 2S-N
    {131, 4175, 1220},  // J-5S+N
    {132, -4136, -1313},  // 3J-5S-N
    {99, 51760, 22},  // U-N
    {133, 7502, 542},  // J-U+N
    {101, 10807, -9946},  // J-2N
    {134, 3018, -319},  // 2J-2N
    {135, 2328, -4095},  // S-2N
    {136, -2529, -53},  // 2S-2N
    {103, -12456, 1034},  // 2U-2N
    {137, -1525, -296},  // 2S-3N
    {138, -5470, -321},  // J+U-3N
    {108, -1091, -2982},  // 2U-3N
    {109, -2298, -1822},  // 3U-3N
    {139, 877, -36},  // J+U-4N
    {110, -2426, 1088},  // 3U-4N
    {111, -2009, -1324},  // 4U-4N
    {112, -304, -1407},  // 3U-5N
    {116, 272, -1382},  // 4U-5N
    {140, -104, -1389},  // 5U-6N
};
inline constexpr PeriodicTerm kNeptune1Lambda[] = {
    {28, 336, -311},  // J
    {3, 20, -6},  // 2J
    {29, 80, -68},  // S
    {51, -24, 7},  // 3J-5S
    {141, -39, 30},  // 2J-6S
    {82, 59, -4},  // U
    {85, -24, 7},  // J-U
    {98, 11, -104},  // N
    {124, -1, 315},  // Ve-N
    {125, -2, 332},  // E-N
    {126, -530, 44562},  // J-N
    {127, -451, 2054},  // 2J-N
    {128, -46, 101},  // 3J-N
    {129, -60, 9295},  // S-N
    {130, -569, 9},  // 2S-N
    {131, 26, -101},  // J-5S+N
    {132, 51, -109},  // 3J-5S-N
    {99, -349, 1636},  // U-N
    {133, -336, 288},  // J-U+N
    {101, 45, 102},  // J-2N
    {134, 3, 28},  // 2J-2N
    {135, -68, 14},  // S-2N
    {136, 0, 168},  // 2S-2N
    {103, 69, 721},  // 2U-2N
    {138, -170, 95},  // J+U-3N
    {108, -205, 522},  // 2U-3N
    {109, 35, 409},  // 3U-3N
    {139, -16, 32},  // J+U-4N
    {110, 16, 16},  // 3U-4N
    {111, 38, 229},  // 4U-4N
    {112, -43, 58},  // 3U-5N
    {116, 35, 68},  // 4U-5N
    {140, 45, 44},  // 5U-6N
};
inline constexpr PeriodicTerm kNeptune1LambdaTimesT[] = {
    {117, -3460, 473},  // U-2N
};
inline constexpr PeriodicTerm kNeptune1K[] = {
    {25, 237, 0},  // Ve
    {26, 250, 0},  // E
    {28, 34380, -18},  // J
    {3, 1572, 336},  // 2J
    {118, 77, 34},  // 3J
    {29, 7614, 5},  // S
    {37, 6, 444},  // 2S
    {46, 51, 15},  // 2J-4S
    {80, 98, 27},  // J-5S
    {51, -95, -27},  // 3J-5S
    {141, -74, -28},  // 2J-6S
    {82, 909, 34},  // U
    {85, -15, 400},  // J-U
    {98, 13469, 687},  // N
    {142, -22, -34},  // J+N
    {126, -485, -102},  // J-N
    {129, -17, -43},  // S-N
    {131, 3, 16},  // J-5S+N
    {99, 580, 1861},  // U-N
    {133, -212, -62},  // J-U+N
    {143, 79, 1},  // Ve-2N
    {144, 84, 1},  // E-2N
    {101, 13103, 803},  // J-2N
    {134, 561, 126},  // 2J-2N
    {135, 3408, 44},  // S-2N
    {136, -1, 175},  // 2S-2N
    {145, 133, -146},  // J-3N
    {146, 31, -87},  // S-3N
    {137, -90, 1},  // 2S-3N
    {138, -208, 124},  // J+U-3N
    {108, 611, 1407},  // 2U-3N
    {109, 49, -15},  // 3U-3N
    {139, 13, 401},  // J+U-4N
    {110, -209, 3},  // 3U-4N
    {111, -1, 91},  // 4U-4N
    {112, 510, 257},  // 3U-5N
    {116, -67, -16},  // 4U-5N
    {140, -30, 51},  // 5U-6N
};
inline constexpr PeriodicTerm kNeptune1H[] = {
    {25, 0, 237},  // Ve
    {26, 0, 250},  // E
    {28, 15, 34405},  // J
    {3, -338, 1570},  // 2J
    {118, -35, 77},  // 3J
    {29, 0, 7601},  // S
    {37, -447, 10},  // 2S
    {46, -11, 52},  // 2J-4S
    {80, 31, -97},  // J-5S
    {51, 26, -98},  // 3J-5S
    {141, -15, 41},  // 2J-6S
    {82, -39, 881},  // U
    {85, 372, -10},  // J-U
    {98, -22, 13317},  // N
    {142, 37, -32},  // J+N
    {126, -313, 754},  // J-N
    {127, -6, 25},  // 2J-N
    {129, -11, 38},  // S-N
    {131, -15, 11},  // J-5S+N
    {132, 19, 6},  // 3J-5S-N
    {99, -395, -532},  // U-N
    {133, -232, 234},  // J-U+N
    {143, 1, -79},  // Ve-2N
    {144, 1, -84},  // E-2N
    {101, 715, -13115},  // J-2N
    {134, 126, -562},  // 2J-2N
    {135, 34, -3405},  // S-2N
    {136, 179, -9},  // 2S-2N
    {145, -122, -126},  // J-3N
    {146, -93, -33},  // S-3N
    {137, 0, 99},  // 2S-3N
    {138, 27, 388},  // J+U-3N
    {108, -616, 307},  // 2U-3N
    {109, 44, 23},  // 3U-3N
    {139, 350, 11},  // J+U-4N
    {110, 10, 179},  // 3U-4N
    {111, -48, -28},  // 4U-4N
    {112, -238, 79},  // 3U-5N
    {116, 39, 99},  // 4U-5N
    {140, -55, 54},  // 5U-6N
};
inline constexpr PeriodicTerm kNeptune2A[] = {
    {29, 255, -794},  // S
    {46, -453, 557},  // 2J-4S
    {141, 817, -39},  // 2J-6S
    {82, 2837, 4502},  // U
    {85, 2426, -4866},  // J-U
    {98, 24192, -816},  // N
    {124, 9549, 75},  // Ve-N
    {125, 10117, 87},  // E-N
    {126, 1583966, -26702},  // J-N
    {127, 66304, 16173},  // 2J-N
    {128, 3241, 1621},  // 3J-N
    {129, 359704, 2782},  // S-N
    {130, -612, 19379},  // 2S-N
    {131, 6252, 1839},  // J-5S+N
    {99, 66488, -68089},  // U-N
    {133, 36081, 44868},  // J-U+N
    {101, 1678, -15448},  // J-2N
    {134, 3039, -263},  // 2J-2N
    {135, 2335, -4238},  // S-2N
    {136, -2709, 160},  // 2S-2N
    {103, -613, -3132},  // 2U-2N
    {137, 1270, 888},  // 2S-3N
    {138, -4255, -58860},  // J+U-3N
    {108, -65127, -38702},  // 2U-3N
    {109, -3702, -4301},  // 3U-3N
    {139, -3480, 3119},  // J+U-4N
    {110, -1827, -5096},  // 3U-4N
    {111, -2783, -275},  // 4U-4N
    {112, -19557, 16131},  // 3U-5N
    {116, -2871, -1821},  // 4U-5N
    {140, -1249, 56},  // 5U-6N
};
inline constexpr PeriodicTerm kNeptune2Lambda[] = {
    {28, 333, -287},  // J
    {3, 20, -12},  // 2J
    {29, 84, -57},  // S
    {51, 3, 32},  // 3J-5S
    {141, -38, 40},  // 2J-6S
    {82, -23, 334},  // U
    {85, 24, -37},  // J-U
    {98, 159, 1691},  // N
    {124, -2, 315},  // Ve-N
    {125, -3, 332},  // E-N
    {126, 67, 44311},  // J-N
    {127, -508, 2082},  // 2J-N
    {128, -52, 103},  // 3J-N
    {129, -51, 9288},  // S-N
    {130, -556, -19},  // 2S-N
    {131, 1, -128},  // J-5S+N
    {132, 18, -109},  // 3J-5S-N
    {99, 4754, 3300},  // U-N
    {133, -46, 242},  // J-U+N
    {101, 20, -7},  // J-2N
    {134, 3, 28},  // 2J-2N
    {135, -69, -10},  // S-2N
    {136, -1, 172},  // 2S-2N
    {103, 520, 1150},  // 2U-2N
    {138, 115, -261},  // J+U-3N
    {108, 3169, -3445},  // 2U-3N
    {109, 27, 403},  // 3U-3N
    {139, -53, 24},  // J+U-4N
    {110, 260, -78},  // 3U-4N
    {111, -98, 155},  // 4U-4N
    {112, -882, -1401},  // 3U-5N
    {116, 29, 66},  // 4U-5N
    {140, -63, 111},  // 5U-6N
};
inline constexpr PeriodicTerm kNeptune2LambdaTimesT[] = {
    {117, 1715, 2765},  // U-2N
};
inline constexpr PeriodicTerm kNeptune2K[] = {
    {25, 237, 0},  // Ve
    {26, 250, 0},  // E
    {28, 34389, -6},  // J
    {3, 1596, 372},  // 2J
    {118, 78, 38},  // 3J
    {29, 7609, -11},  // S
    {37, -9, 446},  // 2S
    {46, 58, 6},  // 2J-4S
    {80, 94, 4},  // J-5S
    {51, -106, -12},  // 3J-5S
    {141, -66, -5},  // 2J-6S
    {82, 955, -10},  // U
    {85, 520, -105},  // J-U
    {98, 13492, 56},  // N
    {142, -39, -28},  // J+N
    {126, 428, 824},  // J-N
    {132, -9, 76},  // 3J-5S-N
    {99, -45, 345},  // U-N
    {133, -331, 333},  // J-U+N
    {143, 79, 1},  // Ve-2N
    {144, 84, 1},  // E-2N
    {101, 13349, -767},  // J-2N
    {134, 567, 146},  // 2J-2N
    {135, 3434, 54},  // S-2N
    {136, -1, 177},  // 2S-2N
    {103, -69, -89},  // 2U-2N
    {145, 116, -125},  // J-3N
    {146, 37, -93},  // S-3N
    {137, -99, -4},  // 2S-3N
    {138, 680, -113},  // J+U-3N
    {108, -342, 257},  // 2U-3N
    {109, -41, 21},  // 3U-3N
    {139, -439, -344},  // J+U-4N
    {110, -265, 55},  // 3U-4N
    {111, 133, -58},  // 4U-4N
    {112, 53, -79},  // 3U-5N
    {116, -84, 67},  // 4U-5N
    {140, -85, -140},  // 5U-6N
};
inline constexpr PeriodicTerm kNeptune2H[] = {
    {25, 0, 237},  // Ve
    {26, 0, 250},  // E
    {28, -2, 34403},  // J
    {3, -374, 1595},  // 2J
    {118, -40, 79},  // 3J
    {29, 14, 7612},  // S
    {37, -444, -16},  // 2S
    {46, -12, 45},  // 2J-4S
    {80, 5, -100},  // J-5S
    {51, 3, -96},  // 3J-5S
    {141, -27, 36},  // 2J-6S
    {82, -68, 860},  // U
    {85, -150, -12},  // J-U
    {98, -694, 13361},  // N
    {142, 36, -28},  // J+N
    {126, -1901, 1742},  // J-N
    {127, -5, 27},  // 2J-N
    {131, -35, -52},  // J-5S+N
    {132, -78, 50},  // 3J-5S-N
    {99, -1303, 1951},  // U-N
    {133, -1051, -650},  // J-U+N
    {143, 1, -79},  // Ve-2N
    {144, 1, -84},  // E-2N
    {101, 137, -12963},  // J-2N
    {134, 146, -567},  // 2J-2N
    {135, 42, -3425},  // S-2N
    {136, 174, 11},  // 2S-2N
    {103, -68, 139},  // 2U-2N
    {145, -134, -145},  // J-3N
    {146, -94, -35},  // S-3N
    {137, 6, 93},  // 2S-3N
    {138, 543, 1222},  // J+U-3N
    {108, 1560, 2644},  // 2U-3N
    {109, 93, 19},  // 3U-3N
    {139, -17, 64},  // J+U-4N
    {110, 95, 281},  // 3U-4N
    {111, -106, 70},  // 4U-4N
    {112, 926, -251},  // 3U-5N
    {116, 66, 45},  // 4U-5N
    {140, -9, 180},  // 5U-6N
};
inline constexpr PeriodicTerm kNeptune3A[] = {
    {126, 1481820, -320},  // J-N (given)
    {28, 441, -556},  // J
    {141, 799, 284},  // 2J-6S
    {82, -5209, -5568},  // U
    {85, -481, 991},  // J-U
    {98, -22432, -3731},  // N
    {124, 9555, 71},  // Ve-N
    {125, 10118, 86},  // E-N
    {127, 67040, 17860},  // 2J-N
    {128, 3278, 1814},  // 3J-N
    {129, 359552, 3103},  // S-N
    {130, -1505, 18303},  // 2S-N
    {131, 3352, -647},  // J-5S+N
    {132, -3455, 580},  // 3J-5S-N
    {99, 68529, 59984},  // U-N
    {133, 6669, 2319},  // J-U+N
    {101, 12598, -7684},  // J-2N
    {134, 3138, -318},  // 2J-2N
    {135, 2615, -3155},  // S-2N
    {136, -2497, 249},  // 2S-2N
    {103, -16045, 13313},  // 2U-2N
    {137, 184, -1961},  // 2S-3N
    {138, -6035, 2274},  // J+U-3N
    {108, 35379, -45504},  // 2U-3N
    {109, -7748, -3291},  // 3U-3N
    {139, 866, -1818},  // J+U-4N
    {110, 5211, -151},  // 3U-4N
    {111, -1684, 475},  // 4U-4N
    {112, -20150, -4083},  // 3U-5N
    {116, -2377, 1876},  // 4U-5N
    {140, -1350, -1357},  // 5U-6N
};
inline constexpr PeriodicTerm kNeptune3Lambda[] = {
    {117, -5670, 101600},  // U-2N (given)
    {28, 297, -315},  // J
    {29, 73, -74},  // S
    {51, 34, -4},  // 3J-5S
    {141, -31, 54},  // 2J-6S
    {82, -320, -27},  // U
    {85, 69, 49},  // J-U
    {98, 998, 349},  // N
    {124, -2, 315},  // Ve-N
    {125, -3, 332},  // E-N
    {126, 649, 44196},  // J-N
    {127, -560, 2106},  // 2J-N
    {128, -58, 104},  // 3J-N
    {129, -101, 9315},  // S-N
    {130, -533, -43},  // 2S-N
    {131, -23, -127},  // J-5S+N
    {132, -49, -121},  // 3J-5S-N
    {99, -82, -1969},  // U-N
    {133, -129, 488},  // J-U+N
    {101, 100, -81},  // J-2N
    {134, 5, 31},  // 2J-2N
    {135, -45, 34},  // S-2N
    {136, -9, 164},  // 2S-2N
    {103, 91, 1476},  // 2U-2N
    {138, -145, -576},  // J+U-3N
    {108, -4053, 2553},  // 2U-3N
    {109, -13, 304},  // 3U-3N
    {139, -70, 30},  // J+U-4N
    {110, 268, 2},  // 3U-4N
    {111, -71, 17},  // 4U-4N
    {112, 1569, 1256},  // 3U-5N
    {116, -43, 121},  // 4U-5N
    {140, -123, 164},  // 5U-6N
};
inline constexpr PeriodicTerm kNeptune3LambdaTimesT[] = {
    {117, 160, -50},  // U-2N (given)
};
inline constexpr PeriodicTerm kNeptune3K[] = {
    {28, 34380, -10},  // J (given)
    {25, 237, 0},  // Ve
    {26, 250, 0},  // E
    {3, 1613, 413},  // 2J
    {118, 80, 42},  // 3J
    {29, 7616, 5},  // S
    {37, -32, 421},  // 2S
    {46, 50, -8},  // 2J-4S
    {80, 95, -16},  // J-5S
    {51, -103, 16},  // 3J-5S
    {141, -46, 20},  // 2J-6S
    {82, 883, -22},  // U
    {85, 21, 50},  // J-U
    {98, 14393, 328},  // N
    {142, -33, -44},  // J+N
    {126, 12, 581},  // J-N
    {131, -3, 38},  // J-5S+N
    {99, -310, -2768},  // U-N
    {133, -410, -139},  // J-U+N
    {143, 80, 1},  // Ve-2N
    {144, 84, 1},  // E-2N
    {101, 13079, 163},  // J-2N
    {134, 574, 161},  // 2J-2N
    {135, 3391, 67},  // S-2N
    {136, -17, 156},  // 2S-2N
    {103, -134, -9},  // 2U-2N
    {145, 153, -119},  // J-3N
    {146, 39, -76},  // S-3N
    {137, -98, 4},  // 2S-3N
    {138, 306, -191},  // J+U-3N
    {108, -3408, 1734},  // 2U-3N
    {109, -86, -93},  // 3U-3N
    {139, 5, 69},  // J+U-4N
    {110, -256, 120},  // 3U-4N
    {111, 68, -86},  // 4U-4N
    {112, 958, 731},  // 3U-5N
    {116, -171, 123},  // 4U-5N
    {140, -110, -48},  // 5U-6N
};
inline constexpr PeriodicTerm kNeptune3H[] = {
    {28, 0, 34400},  // J (given)
    {25, 0, 237},  // Ve
    {26, 0, 250},  // E
    {3, -414, 1614},  // 2J
    {118, -45, 79},  // 3J
    {29, 2, 7608},  // S
    {37, -414, -31},  // 2S
    {46, 3, 52},  // 2J-4S
    {80, -17, -96},  // J-5S
    {51, -20, -98},  // 3J-5S
    {141, -16, 46},  // 2J-6S
    {82, 54, 931},  // U
    {85, 103, -84},  // J-U
    {98, -208, 13175},  // N
    {142, 31, -31},  // J+N
    {126, 332, 704},  // J-N
    {127, -4, 29},  // 2J-N
    {129, -4, 51},  // S-N
    {131, -12, 34},  // J-5S+N
    {99, -1119, 1278},  // U-N
    {133, -413, 56},  // J-U+N
    {143, 1, -79},  // Ve-2N
    {144, 1, -84},  // E-2N
    {101, -6, -13110},  // J-2N
    {134, 159, -573},  // 2J-2N
    {135, 58, -3387},  // S-2N
    {136, 171, 16},  // 2S-2N
    {103, -26, -42},  // 2U-2N
    {145, -126, -134},  // J-3N
    {146, -79, -42},  // S-3N
    {137, -6, 92},  // 2S-3N
    {138, 119, -297},  // J+U-3N
    {108, 1783, 1230},  // 2U-3N
    {109, -49, 42},  // 3U-3N
    {139, 98, 86},  // J+U-4N
    {110, 63, 300},  // 3U-4N
    {111, 142, 12},  // 4U-4N
    {112, -110, -616},  // 3U-5N
    {116, 101, 154},  // 4U-5N
    {140, -47, -58},  // 5U-6N
};
inline constexpr PeriodicTerm kNeptune4A[] = {
    {28, 1212, 204},  // J
    {141, 1157, 38},  // 2J-6S
    {82, -1882, 2809},  // U
    {85, -260, 651},  // J-U
    {98, 2958, 30597},  // N
    {124, 9565, 35},  // Ve-N
    {125, 10128, 43},  // E-N
    {126, 1473657, -33935},  // J-N
    {127, 67992, 18781},  // 2J-N
    {128, 3340, 2003},  // 3J-N
    {129, 360678, 1034},  // S-N
    {130, -2377, 18035},  // 2S-N
    {131, 3647, 710},  // J-5S+N
    {132, -3812, 1180},  // 3J-5S-N
    {99, 84101, -83015},  // U-N
    {133, 21907, 16482},  // J-U+N
    {101, 13751, -10740},  // J-2N
    {134, 3199, -347},  // 2J-2N
    {135, 3162, -4306},  // S-2N
    {136, -2671, 188},  // 2S-2N
    {103, -5629, -3138},  // 2U-2N
    {137, -1926, 0},  // 2S-3N
    {138, -10751, 14617},  // J+U-3N
    {108, -77279, 54555},  // 2U-3N
    {109, -10536, -2358},  // 3U-3N
    {139, -2114, -567},  // J+U-4N
    {110, -4748, 509},  // 3U-4N
    {111, -2292, 4894},  // 4U-4N
    {112, 29763, -4190},  // 3U-5N
    {116, 489, 2887},  // 4U-5N
    {140, 786, -4737},  // 5U-6N
};
inline constexpr PeriodicTerm kNeptune4Lambda[] = {
    {28, 327, -351},  // J
    {29, 43, -57},  // S
    {46, 19, -8},  // 2J-4S
    {51, -4, -35},  // 3J-5S
    {141, 30, 80},  // 2J-6S
    {82, -10, -254},  // U
    {85, -154, -176},  // J-U
    {98, 605, 60},  // N
    {124, -1, 315},  // Ve-N
    {125, -1, 332},  // E-N
    {126, 807, 37782},  // J-N
    {127, -587, 2133},  // 2J-N
    {128, -63, 106},  // 3J-N
    {129, -4, 9251},  // S-N
    {130, -525, -72},  // 2S-N
    {131, -25, 82},  // J-5S+N
    {132, 4, -285},  // 3J-5S-N
    {99, -1468, 236},  // U-N
    {133, 1282, 3426},  // J-U+N
    {101, 173, 579},  // J-2N
    {134, 5, 32},  // 2J-2N
    {135, -53, 93},  // S-2N
    {136, 4, 171},  // 2S-2N
    {103, -255, 1376},  // 2U-2N
    {138, -1982, 2483},  // J+U-3N
    {108, 864, 3152},  // 2U-3N
    {109, 115, 305},  // 3U-3N
    {139, 100, -261},  // J+U-4N
    {110, 247, 31},  // 3U-4N
    {111, -263, 106},  // 4U-4N
    {112, 269, -1159},  // 3U-5N
    {116, -104, 74},  // 4U-5N
    {140, 225, 257},  // 5U-6N
};
inline constexpr PeriodicTerm kNeptune4LambdaTimesT[] = {
    {117, -569, -9665},  // U-2N
};
inline constexpr PeriodicTerm kNeptune4K[] = {
    {25, 237, 0},  // Ve
    {26, 250, 0},  // E
    {28, 34387, -9},  // J
    {3, 1636, 442},  // 2J
    {118, 81, 47},  // 3J
    {29, 7605, -24},  // S
    {37, -53, 413},  // 2S
    {46, 55, -8},  // 2J-4S
    {80, 86, -31},  // J-5S
    {51, -89, 32},  // 3J-5S
    {82, 911, -1},  // U
    {85, 406, 137},  // J-U
    {98, 11965, 3015},  // N
    {142, -24, -31},  // J+N
    {126, -1903, 1564},  // J-N
    {129, 3, -40},  // S-N
    {131, -46, -56},  // J-5S+N
    {132, -57, 44},  // 3J-5S-N
    {99, 8482, -5423},  // U-N
    {133, 380, -1266},  // J-U+N
    {143, 80, 1},  // Ve-2N
    {144, 84, 1},  // E-2N
    {101, 13016, -492},  // J-2N
    {134, 583, 161},  // 2J-2N
    {135, 3416, 37},  // S-2N
    {136, -29, 164},  // 2S-2N
    {103, -85, -108},  // 2U-2N
    {145, 155, -150},  // J-3N
    {146, 40, -85},  // S-3N
    {137, -90, 6},  // 2S-3N
    {138, 1310, -294},  // J+U-3N
    {108, -10688, 891},  // 2U-3N
    {139, -333, 194},  // J+U-4N
    {110, -307, 133},  // 3U-4N
    {111, -143, -101},  // 4U-4N
    {112, 3042, 1319},  // 3U-5N
    {116, -144, 5},  // 4U-5N
    {140, 3, 122},  // 5U-6N
};
inline constexpr PeriodicTerm kNeptune4H[] = {
    {25, 0, 237},  // Ve
    {26, 0, 250},  // E
    {28, -8, 34400},  // J
    {3, -443, 1633},  // 2J
    {118, -49, 81},  // 3J
    {29, 4, 7599},  // S
    {37, -418, -53},  // 2S
    {46, 13, 53},  // 2J-4S
    {80, -25, -96},  // J-5S
    {51, -22, -84},  // 3J-5S
    {141, 2, 53},  // 2J-6S
    {82, -170, 889},  // U
    {85, 85, -411},  // J-U
    {98, -1274, 15492},  // N
    {142, 36, -34},  // J+N
    {126, 299, 870},  // J-N
    {127, -3, 31},  // 2J-N
    {129, -21, 21},  // S-N
    {131, 14, -28},  // J-5S+N
    {99, 5815, -3080},  // U-N
    {133, -391, -242},  // J-U+N
    {143, 1, -79},  // Ve-2N
    {144, 1, -84},  // E-2N
    {101, -357, -12905},  // J-2N
    {134, 164, -581},  // 2J-2N
    {135, 31, -3418},  // S-2N
    {136, 164, 14},  // 2S-2N
    {103, 253, 196},  // 2U-2N
    {145, -115, -152},  // J-3N
    {146, -91, -30},  // S-3N
    {137, 2, 104},  // 2S-3N
    {138, 30, -395},  // J+U-3N
    {108, -6832, 854},  // 2U-3N
    {109, -26, -88},  // 3U-3N
    {139, 151, 212},  // J+U-4N
    {110, -12, 169},  // 3U-4N
    {111, 86, -81},  // 4U-4N
    {112, 2192, 1191},  // 3U-5N
    {116, 10, 219},  // 4U-5N
    {140, -54, 62},  // 5U-6N
};
inline constexpr PeriodicTerm kNeptune5A[] = {
    {28, 1064, 749},  // J
    {51, 465, 76},  // 3J-5S
    {82, -265514, -240363},  // U
    {85, -26449, 5705},  // J-U
    {98, -144300, -64822},  // N
    {124, 9550, -6},  // Ve-N
    {125, 10118, 4},  // E-N
    {126, 852991, 98915},  // J-N
    {127, 68787, 19468},  // 2J-N
    {128, 3361, 2084},  // 3J-N
    {129, 359248, 2001},  // S-N
    {130, -3175, 17016},  // 2S-N
    {131, 12644, 9684},  // J-5S+N
    {132, 13732, 13255},  // 3J-5S-N
    {99, 169846, 56278},  // U-N
    {133, 327934, -47951},  // J-U+N
    {101, 63622, -21597},  // J-2N
    {134, 3216, -378},  // 2J-2N
    {135, 6643, -10061},  // S-2N
    {136, -2488, -174},  // 2S-2N
    {103, 511756, 463468},  // 2U-2N
    {146, 6167, -13593},  // S-3N
    {138, 335642, -57587},  // J+U-3N
    {108, 185351, 69911},  // 2U-3N
    {109, -44435, -49371},  // 3U-3N
    {139, -26496, 5217},  // J+U-4N
    {110, -263914, -227295},  // 3U-4N
    {111, -18782, -27148},  // 4U-4N
    {112, -174645, -63951},  // 3U-5N
    {116, 41096, 57494},  // 4U-5N
    {140, 17468, 32000},  // 5U-6N
};
inline constexpr PeriodicTerm kNeptune5Lambda[] = {
    {28, 348, -337},  // J
    {29, -29, -45},  // S
    {46, -29, -26},  // 2J-4S
    {51, -57, -6},  // 3J-5S
    {141, -31, -22},  // 2J-6S
    {82, 29756, 15170},  // U
    {85, -620, -108},  // J-U
    {98, 15784, 4701},  // N
    {124, 0, 315},  // Ve-N
    {125, 0, 332},  // E-N
    {126, 3572, 9126},  // J-N
    {127, -613, 2159},  // 2J-N
    {128, -67, 108},  // 3J-N
    {129, -159, 9348},  // S-N
    {130, -498, -91},  // 2S-N
    {131, 422, -935},  // J-5S+N
    {132, -646, 616},  // 3J-5S-N
    {99, -14733, -3480},  // U-N
    {133, -2555, 18650},  // J-U+N
    {101, 1254, 208},  // J-2N
    {135, -185, 485},  // S-2N
    {136, -1, 160},  // 2S-2N
    {103, -58362, -28363},  // 2U-2N
    {146, -166, 1273},  // S-3N
    {138, -1147, 18232},  // J+U-3N
    {108, -17268, -3204},  // 2U-3N
    {109, 3935, 3425},  // 3U-3N
    {139, -551, -22},  // J+U-4N
    {110, 29165, 14566},  // 3U-4N
    {111, 1227, 1252},  // 4U-4N
    {112, 16967, 4259},  // 3U-5N
    {116, -4608, -3482},  // 4U-5N
    {140, -1471, -1290},  // 5U-6N
};
inline constexpr PeriodicTerm kNeptune5LambdaTimesT[] = {
    {117, -4531, -2502},  // U-2N
};
inline constexpr PeriodicTerm kNeptune5K[] = {
    {25, 237, 0},  // Ve
    {26, 250, 0},  // E
    {28, 34518, 73},  // J
    {3, 1649, 469},  // 2J
    {118, 81, 49},  // 3J
    {29, 7606, -39},  // S
    {37, -57, 399},  // 2S
    {46, 52, -33},  // 2J-4S
    {80, 164, -25},  // J-5S
    {51, -55, 160},  // 3J-5S
    {141, -43, 30},  // 2J-6S
    {82, -6594, 6152},  // U
    {85, 1818, -421},  // J-U
    {98, 11348, 1847},  // N
    {126, 4048, 1535},  // J-N
    {129, -47, -80},  // S-N
    {131, 443, 163},  // J-5S+N
    {132, -273, -621},  // 3J-5S-N
    {99, 3204, -1265},  // U-N
    {143, 79, 0},  // Ve-2N
    {144, 84, 0},  // E-2N
    {101, 9877, 807},  // J-2N
    {134, 591, 169},  // 2J-2N
    {135, 3236, -113},  // S-2N
    {136, -30, 160},  // 2S-2N
    {103, 14413, -11987},  // 2U-2N
    {145, 132, -141},  // J-3N
    {146, -354, -325},  // S-3N
    {137, -90, -8},  // 2S-3N
    {138, -4331, -1731},  // J+U-3N
    {108, -214, -2673},  // 2U-3N
    {109, -1692, 784},  // 3U-3N
    {139, 1441, -459},  // J+U-4N
    {110, -7415, 5930},  // 3U-4N
    {111, -829, 251},  // 4U-4N
    {112, -1519, 2171},  // 3U-5N
    {116, 1796, -934},  // 4U-5N
    {140, 867, -313},  // 5U-6N
};
inline constexpr PeriodicTerm kNeptune5H[] = {
    {25, 0, 237},  // Ve
    {26, 0, 250},  // E
    {28, 5, 34394},  // J
    {3, -467, 1648},  // 2J
    {118, -53, 83},  // 3J
    {29, -15, 7621},  // S
    {37, -392, -76},  // 2S
    {46, 16, 45},  // 2J-4S
    {80, -43, -80},  // J-5S
    {51, -31, -94},  // 3J-5S
    {141, 20, 47},  // 2J-6S
    {82, 4055, 2538},  // U
    {85, -900, -412},  // J-U
    {98, 2163, 13076},  // N
    {142, 41, -31},  // J+N
    {126, 357, 1144},  // J-N
    {129, -34, 56},  // S-N
    {131, -127, 33},  // J-5S+N
    {132, -17, 76},  // 3J-5S-N
    {99, -2054, 2238},  // U-N
    {133, -472, -879},  // J-U+N
    {143, 0, -79},  // Ve-2N
    {144, 0, -85},  // E-2N
    {101, 1694, -12507},  // J-2N
    {134, 168, -593},  // 2J-2N
    {135, 14, -3326},  // S-2N
    {136, 149, 26},  // 2S-2N
    {103, -7912, -3150},  // 2U-2N
    {145, -142, -162},  // J-3N
    {146, -108, 128},  // S-3N
    {137, 7, 96},  // 2S-3N
    {138, 33, -148},  // J+U-3N
    {108, -2428, -1647},  // 2U-3N
    {109, 442, 407},  // 3U-3N
    {139, -876, -191},  // J+U-4N
    {110, 3958, 1860},  // 3U-4N
    {111, 184, -17},  // 4U-4N
    {112, 2399, 931},  // 3U-5N
    {116, -518, -338},  // 4U-5N
    {140, -241, -17},  // 5U-6N
};
inline constexpr TermSegment kNeptuneSegments[] = {
    {-100.00, -13.00, -16.24,
     {{kNeptune0A, 31, nullptr, 0},
      {kNeptune0Lambda, 33, kNeptune0LambdaTimesT, 1},
      {kNeptune0K, 38, nullptr, 0},
      {kNeptune0H, 40, nullptr, 0},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{-74990, -2468, 705}, {-28646, 9589, 274}, {-4506, -61, 19}, {1367, -533, 15}, {-10, -5, 1}, {103, -15, -1}}},
    {-14.00, -7.00, -10.50,
     {{kNeptune1A, 31, nullptr, 0},
      {kNeptune1Lambda, 33, kNeptune1LambdaTimesT, 1},
      {kNeptune1K, 38, nullptr, 0},
      {kNeptune1H, 40, nullptr, 0},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{-67790, 4775, 585}, {48480, 8791, -287}, {-4407, 97, 19}, {-1436, -517, -12}, {-12, 3, 1}, {15, -11, 1}}},
    {-8.00, -2.00, -5.00,
     {{kNeptune2A, 31, nullptr, 0},
      {kNeptune2Lambda, 33, kNeptune2LambdaTimesT, 1},
      {kNeptune2K, 38, nullptr, 0},
      {kNeptune2H, 40, nullptr, 0},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{-25041, 10151, 404}, {96207, 2243, -1283}, {-2976, 535, 60}, {-4597, -559, 16}, {10, 0, -1}, {-12, 0, 1}}},
    {-3.00, 3.00, 0.00,
     {{kNeptune3A, 31, nullptr, 0},
      {kNeptune3Lambda, 33, kNeptune3LambdaTimesT, 1},
      {kNeptune3K, 38, nullptr, 0},
      {kNeptune3H, 40, nullptr, 0},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{33183, 11719, -235}, {2533, 870, -94}, {1220, 1065, 30}, {-6481, 9, 99}, {-13, -9, -1}, {1, 0, -1}}},
    {2.00, 7.00, 4.50,
     {{kNeptune4A, 31, nullptr, 0},
      {kNeptune4Lambda, 33, kNeptune4LambdaTimesT, 1},
      {kNeptune4K, 38, nullptr, 0},
      {kNeptune4H, 40, nullptr, 0},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{78537, 6996, -880}, {45527, -9249, -1839}, {6095, 841, -91}, {-4247, 999, 99}, {-56, -5, 1}, {-20, -9, -1}}},
    {6.00, 100.00, 7.75,
     {{kNeptune5A, 31, nullptr, 0},
      {kNeptune5Lambda, 33, kNeptune5LambdaTimesT, 1},
      {kNeptune5K, 38, nullptr, 0},
      {kNeptune5H, 40, nullptr, 0},
      {nullptr, 0, nullptr, 0},
      {nullptr, 0, nullptr, 0}},
     {{87233, -568, 2868}, {-4741, -11680, -743}, {7654, 70, -117}, {-100, 1380, -45}, {-52, 7, 1}, {-56, -10, 1}}},
};

}  // namespace planet_terms

inline constexpr PlanetSegments kPlanetSegments[kElementPlanetCount] = {
    {planet_terms::kMercurySegments, 1},
    {planet_terms::kMarsSegments, 6},
    {planet_terms::kJupiterSegments, 6},
    {planet_terms::kSaturnSegments, 6},
    {planet_terms::kUranusSegments, 6},
    {planet_terms::kNeptuneSegments, 6},
};

}  // namespace caelivo
