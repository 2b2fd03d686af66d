// The content outline: 787 rows of code and description. Each area starts with
// its heading row; its sub-topics follow in order, numbered 1, 2, ...
#include "control/content_tables.h"

namespace control {

// Holds the outline as one flat table, with areaFirstRow as its index by area number. Position is
// the only key: a sub-topic's number is its distance from the heading, and codes, padded with
// blanks to ten characters, repeat ("RVW & CMPL" is in rows 13, 49 and 67). Row 0 is the
// placeholder for invalid numbers. Areas 107 to 182 follow the order of areas 31 to 106, but not
// row for row: sub-topic 3 is "Retirement of Stock" in area 45 and "Legal Capital" in area 121.
// Moving a row therefore changes what stored numbers mean.
const OutlineRow outline[kOutlineRows] = {
    {"??????????", "?????????????????"},                         // 0
    {"GENL STDS ", "General Standards & Conduct"},               // 1 area 1
    {"PRFC/INDEP", "Proficiency & Independence"},                // 2
    {"RULES COND", "Code of Professional Conduct"},              // 3
    {"MISC      ", "Miscellaneous"},                             // 4
    {"CNTRL AUD ", "Control of the Audit"},                      // 5 area 2
    {"PLAN/SUPER", "Planning & Supervision"},                    // 6
    {"AUDIT RISK", "Audit risk & materiality"},                  // 7
    {"ANAL PROC ", "Analytical procedures"},                     // 8
    {"QUAL CNTRL", "Quality Control"},                           // 9
    {"OTHER RESP", "Other Responsibilities"},                    // 10 area 3
    {"CLNT ERROR", "Detecting & Reporting errors"},              // 11
    {"CLNT ILLEG", "Illegal Acts by clients"},                   // 12
    {"RVW & CMPL", "Review & Compilations"},                     // 13
    {"ATTEST    ", "Attestation engagements"},                   // 14
    {"RESP MAS  ", "Management Advisory Services"},              // 15
    {"RESP TAX  ", "Responsibilities in Tax Practice"},          // 16
    {"DEF CNCPTS", "Definitions & Basic Concepts"},              // 17 area 4
    {"CONSIDER  ", "Internal control considerations"},           // 18 area 5
    {"CYCLES    ", "Cycles"},                                    // 19 area 6
    {"SLS A/R CR", "Sales, Receivables & Cash Receipts"},        // 20
    {"PRCH A/P  ", "Purchases, Payables & Disbursements"},       // 21
    {"INVY & PRD", "Inventories & Production"},                  // 22
    {"PRSL & P/R", "Personnel & Payroll"},                       // 23
    {"PP & E    ", "Property, Plant & Equipment"},               // 24
    {"OTHR CNSID", "Other Considerations"},                      // 25 area 7
    {"CMN MTL WK", "Communication of Material Weaknesses"},      // 26
    {"RPT ON IC ", "Reporting on Internal Control"},             // 27
    {"SAMPLING  ", "Sampling in Tests of Controls"},             // 28
    {"EFFECT EDP", "Effects of EDP on Internal Control"},        // 29
    {"FLOWCHART ", "Flowcharting"},                              // 30
    {"EFCT OF IA", "Effect of the Internal Audit Function"},     // 31
    {"AUDIT EVID", "Audit Evidence"},                            // 32 area 8
    {"NAT OF MTR", "Nature of Evidential Matter"},               // 33
    {"EVIDMATTER", "Competence & Sufficiency of Evidence"},      // 34
    {"ANL PRC   ", "Analytical Procedures as Evidence"},         // 35
    {"CLNT REPRS", "Client Representations"},                    // 36
    {"USG SPCLST", "Using the Work of a Specialist"},            // 37
    {"CLNT LWYR ", "Inquiry of a Client's Lawyer"},              // 38
    {"SPC AUD OB", "Specific Audit Objectives & Procedures"},    // 39 area 9
    {"TST OF T&B", "Tests of Transactions & Balances"},          // 40
    {"DOCUMENTN ", "Audit Documentation & Workpapers"},      // 41
    {"OTHR TPCS ", "Other Specific Audit Topics"},               // 42 area 10
    {"USE CMPTR ", "Use of the Computer in Auditing"},           // 43
    {"USE STATS ", "Use of Statistical Sampling"},               // 44
    {"RLTD PRTY ", "Related Party Transactions"},                // 45
    {"SUB EVENTS", "Subsequent Events"},                         // 46
    {"COMP AUDTG", "Compliance Auditing"},                       // 47
    {"OMTD PROCS", "Omitted Procedures after Report Date"},      // 48
    {"RVW & CMPL", "Review & Compilation Procedures"},           // 49 area 11
    {"UNDRST IND", "Understanding the Industry & Entity"},       // 50
    {"INQ/ANL RV", "Inquiry & Analytical Review"},               // 51
    {"UNSL MTRS ", "Unusual Matters"},                           // 52
    {"OTHR PROCS", "Other Procedures"},                          // 53
    {"RPTG STNDS", "Reporting Standards & types of reports"},    // 54 area 12
    {"UNQUALIFD ", "Unqualified Opinions"},                      // 55
    {"EXPLANATOR", "Explanatory Language"},                      // 56
    {"QUALIFIED ", "Qualified Opinions"},                        // 57
    {"ADVERSE   ", "Adverse Opinions"},                          // 58
    {"DISCLAIMER", "Disclaimers of Opinion"},                    // 59
    {"CONSISTNCY", "Consistency of Application of GAAP"},        // 60
    {"GOING CONC", "Going Concern Considerations"},              // 61
    {"RPRTG RESP", "Reporting Responsibilities"},                // 62
    {"COMPARATIV", "Comparative Financial Statements"},          // 63
    {"SCOPE EXAM", "Scope Limitations"},                         // 64
    {"GAAP      ", "Departures from GAAP"},                      // 65
    {"DISCLOSURE", "Adequacy of Disclosure"},                    // 66
    {"RVW & CMPL", "Review & Compilation Reports"},              // 67
    {"RVW INTERM", "Review of Interim Financial Info"},   // 68
    {"SPCL RPTS ", "Special Reports"},                           // 69
    {"NEG ASSURN", "Negative Assurance"},                        // 70
    {"PRSPCT F/S", "Prospective Financial Statements"},          // 71
    {"COMPLIANCE", "Reports on Compliance"},                     // 72
    {"OTHR CNSD ", "Other Reporting Considerations"},            // 73 area 13
    {"SUB DISCOV", "Subsequent Discovery of Facts"},             // 74
    {"DATG REPRT", "Dating of the Report"},                      // 75
    {"OTHR AUDS ", "Using the Work of Other Auditors"},          // 76
    {"LTRS UNWTR", "Letters for Underwriters"},                  // 77
    {"FED SEC ST", "Filings under Federal Securities Acts"},     // 78
    {"OTHR INFO ", "Other Information in Documents"},            // 79
    {"REQ SUPLM ", "Required Supplementary Information"},        // 80
    {"ACCMP INFO", "Information Accompanying Basic F/S"},        // 81
    {"COM AUDIT ", "Communication with Audit Committees"},       // 82
    {"CPA & LAW ", "The CPA & the Law"},                         // 83 area 14
    {"LIA TO CLN", "Liability to Clients & Third Parties"},      // 84
    {"SEC ACTS  ", "Liability under Federal Securities Acts"},   // 85
    {"IN REV COD", "Internal Revenue Code Provisions"},          // 86
    {"WKP/PR COM", "Working Papers & Privileged Comms"},         // 87
    {"AGENCY    ", "Agency"},                                    // 88 area 15
    {"FRMTN/TRMN", "Formation & Termination"},                   // 89
    {"LIAB PRNPL", "Liabilities of the Principal"},              // 90
    {"DSCL/UND P", "Disclosed & Undisclosed Principals"},        // 91
    {"AGNCY AUTH", "Agency Authority & Liability"},              // 92
    {"PSHP & JNT", "Partnerships & Joint Ventures"},             // 93 area 16
    {"FRM & EXST", "Formation & Existence"},                     // 94
    {"LIAB & AUT", "Liabilities & Authority of Partners"},       // 95
    {"ALLOC P/L ", "Allocation of Profit or Loss"},              // 96
    {"TRNSF INT ", "Transfer of Partnership Interest"},          // 97
    {"TRMN/W-UP ", "Termination, Winding Up & Dissolution"},     // 98
    {"JOINT VNTR", "Joint Ventures"},                            // 99
    {"LMTD PSHIP", "Limited Partnerships"},                      // 100
    {"CORPS     ", "Corporations"},                              // 101 area 17
    {"FORMATION ", "Formation, Purposes & Powers"},              // 102
    {"STKH/DRCTR", "Stockholders, Directors & Officers"},        // 103
    {"FINL STRCT", "Financial Structure, Capital & Dividends"},  // 104
    {"MRGR/CONSL", "Merger, Consolidation & Dissolution"},       // 105
    {"EST & TRST", "Estates & Trusts"},                          // 106 area 18
    {"FORM & PRP", "Formation & Purposes"},                      // 107
    {"ALLOC P/I ", "Allocation of Principal & Income"},          // 108
    {"FIDUC RESP", "Fiduciary Responsibilities"},                // 109
    {"DIST & TRM", "Distributions & Termination"},               // 110
    {"CONTRACTS ", "Contracts"},                                 // 111 area 19
    {"OFR & ACPT", "Offer & Acceptance"},                        // 112
    {"CONSIDERTN", "Consideration"},                             // 113
    {"CAPCTY ETC", "Capacity, Legality & Public Policy"},        // 114
    {"ST OF FRDS", "Statute of Frauds"},                         // 115
    {"ST OF LMTS", "Statute of Limitations"},                    // 116
    {"FRAUD ETC ", "Fraud, Duress & Undue Influence"},           // 117
    {"MSTK/MSREP", "Mistake & Misrepresentation"},               // 118
    {"PROL EV RL", "Parol Evidence Rule"},                       // 119
    {"THRD P RTS", "Third Party Beneficiary Contracts"},         // 120
    {"ASSIGNMNTS", "Assignments"},                               // 121
    {"DSCHG/BRCH", "Discharge, Breach & Remedies"},              // 122
    {"SURETYSHIP", "Suretyship"},                                // 123 area 20
    {"LIAB & DEF", "Liabilities & Defenses"},                    // 124
    {"RLS OF PTY", "Release of Parties"},                        // 125
    {"REM OF PTY", "Remedies of Parties"},                       // 126
    {"COSURETY  ", "Co-Sureties"},                               // 127
    {"BANKRPTCY ", "Bankruptcy"},                                // 128 area 21
    {"VOL/INVOL ", "Voluntary & Involuntary Bankruptcy"},        // 129
    {"EFCTS OF B", "Effects of Bankruptcy"},                     // 130
    {"REORGANIZN", "Reorganization"},                            // 131
    {"REG EMPLYM", "Regulation of Employment"},                  // 132 area 22
    {"FD INS ACT", "Federal Insurance Contributions Act"},       // 133
    {"FD UNM ACT", "Federal Unemployment Tax Act"},              // 134
    {"WKR COMP A", "Workers' Compensation Acts"},                // 135
    {"FD SEC ACT", "Federal Securities Acts"},                   // 136 area 23
    {"SEC REGIST", "Registration Requirements"},                 // 137
    {"RPTG RQMTS", "Reporting Requirements"},                    // 138
    {"EXMPT SEC ", "Exempt Securities & Transactions"},          // 139
    {"CVL REMED ", "Civil Remedies & Liabilities"},              // 140
    {"PRXY SOLI ", "Proxy Solicitation"},                        // 141
    {"ANTI-FRAUD", "Anti-Fraud Provisions"},                     // 142
    {"COM PAPER ", "Commercial Paper"},                          // 143 area 24
    {"TYPE NEG I", "Types of Negotiable Instruments"},           // 144
    {"REQUISITES", "Requisites for Negotiability"},              // 145
    {"TRNF & NEG", "Transfer & Negotiation"},                    // 146
    {"H & HDIC  ", "Holders & Holders in Due Course"},           // 147
    {"LIAB/DEFNS", "Liabilities, Defenses & Rights"},            // 148
    {"DISCHARGE ", "Discharge"},                                 // 149
    {"DOC OF TTL", "Documents of Title"},                        // 150 area 25
    {"WHSE RCPTS", "Warehouse Receipts"},                        // 151
    {"BL OF LDG ", "Bills of Lading"},                           // 152
    {"ISS OF SEC", "Issuance & Transfer of Securities"},         // 153
    {"SALES     ", "Sales"},                                     // 154 area 26
    {"CNTR GOODS", "Contracts Covering Goods"},                  // 155
    {"WARRANTIES", "Warranties"},                                // 156
    {"PROD LIAB ", "Product Liability"},                         // 157
    {"R OF LOSS ", "Risk of Loss & Title"},                      // 158
    {"PRFRM/OBLG", "Performance & Obligations"},                 // 159
    {"RMD & DEFN", "Remedies & Defenses"},                       // 160
    {"SECD TRANS", "Secured Transactions"},                      // 161 area 27
    {"ATTACHMENT", "Attachment of Security Interests"},          // 162
    {"PERFECTION", "Perfection of Security Interests"},          // 163
    {"PRIORITIES", "Priorities"},                                // 164
    {"RTS OF PTY", "Rights of Debtors, Creditors & Parties"},    // 165
    {"REAL/PRSNL", "Real & Personal Property"},                  // 166 area 28
    {"DISTINCTNS", "Real vs Personal Property"},                 // 167
    {"TYP OWNSHP", "Types of Ownership"},                        // 168
    {"LSSR/LSSEE", "Lessor & Lessee"},                           // 169
    {"DEEDS/TTL ", "Deeds, Recording & Title"},                  // 170
    {"MORTGAGES ", "Mortgages"},                                 // 171 area 29
    {"CHARCTRSTC", "Characteristics"},                           // 172
    {"RCRDG REQ ", "Recording Requirements"},                    // 173
    {"PRIORITIES", "Priorities"},                                // 174
    {"FORECLOSRE", "Foreclosure"},                               // 175
    {"FR/CSL INS", "Fire & Casualty Insurance"},                 // 176 area 30
    {"COINSURNCE", "Coinsurance"},                               // 177
    {"MULTI INS ", "Multiple Insurance Coverage"},               // 178
    {"INS INTST ", "Insurable Interest"},                        // 179
    {"PRESENTATN", "Presentation of Financial Statements"},      // 180 area 31
    {"BAL SHEET ", "Balance Sheet"},                             // 181
    {"INC STMT  ", "Income Statement"},                          // 182
    {"SCF       ", "Statement of Cash Flows"},                   // 183
    {"EQTY STMT ", "Statement of Changes in Equity"},            // 184
    {"CNSL STMTS", "Consolidated Financial Statements"},         // 185
    {"GENL CNCPT", "General Concepts"},                          // 186 area 32
    {"AUTHORITY ", "Authoritative Pronouncements"},              // 187
    {"CNCPT FRMW", "Conceptual Framework"},                      // 188
    {"BASC CNCPT", "Basic Concepts & Principles"},               // 189
    {"PRP OF F/S", "Preparation of Financial Statements"},       // 190
    {"CNSL STMTS", "Consolidated Statements"},                   // 191
    {"HIST CSTNG", "Historical Costing"},                        // 192
    {"CSH/MES/IN", "Cash, MES & Investments"},                   // 193 area 33
    {"CASH      ", "Cash"},                                      // 194
    {"MES       ", "Marketable Equity Securities"},              // 195
    {"OTHR SEC  ", "Other Marketable Securities"},               // 196
    {"INVST BOND", "Investments in Bonds"},                      // 197
    {"INVST STK ", "Investments in Stock"},                      // 198
    {"SNKG FUND ", "Sinking Funds"},                             // 199
    {"REC/ACRLS ", "Receivables & Accruals"},                    // 200 area 34
    {"A/R & N/R ", "Accounts & Notes Receivable"},               // 201
    {"AFFIL REC ", "Receivables from Affiliates"},               // 202
    {"DISC NOTES", "Discounted Notes"},                          // 203
    {"INSTL ACCT", "Installment Accounts"},                      // 204
    {"INT & OTHR", "Interest & Other Accruals"},                 // 205
    {"ALLW DBTFL", "Allowance for Doubtful Accounts"},           // 206
    {"LEASE REC ", "Lease Receivables"},                         // 207
    {"INVNTRIES ", "Inventories"},                               // 208 area 35
    {"ACQ COSTS ", "Acquisition Costs"},                         // 209
    {"CSTG MTHDS", "Costing Methods"},                           // 210
    {"VALU MTHDS", "Valuation Methods"},                         // 211
    {"PP & E    ", "Property, Plant & Equipment"},               // 212 area 36
    {"ACQ COSTS ", "Acquisition Costs"},                         // 213
    {"CAP VS EXP", "Capital vs Revenue Expenditures"},           // 214
    {"DEPR/AMORT", "Depreciation & Amortization"},               // 215
    {"LSHLD IMPR", "Leasehold Improvements"},                    // 216
    {"OBSOLESNCE", "Obsolescence & Impairment"},                 // 217
    {"DISPOSITN ", "Disposition"},                               // 218
    {"CPTLD INT ", "Capitalized Interest"},                      // 219
    {"CP LSD AST", "Capitalized Leased Assets - Lessee"},        // 220 area 37
    {"ACQ COSTS ", "Acquisition Costs"},                         // 221
    {"AMORTIZATN", "Amortization"},                              // 222
    {"INTAN ASST", "Intangibles & Other Assets"},                // 223 area 38
    {"GOODWILL  ", "Goodwill"},                                  // 224
    {"PATENTS   ", "Patents"},                                   // 225
    {"OTHR INTNG", "Other Intangibles"},                         // 226
    {"PPD EXPS  ", "Prepaid Expenses"},                          // 227
    {"DFRD TAX  ", "Deferred Tax Assets"},                       // 228
    {"DFRD PENSN", "Deferred Pension Costs"},                    // 229
    {"PAY/ACRLS ", "Payables & Accruals"},                       // 230 area 39
    {"ACCTS PAY ", "Accounts Payable"},                          // 231
    {"NOTES PAY ", "Notes Payable"},                             // 232
    {"EMPL COSTS", "Employee Compensation Costs"},               // 233
    {"INT & OTHR", "Interest & Other Accruals"},                 // 234
    {"ACRD PEN E", "Accrued Pension Expense"},                   // 235
    {"TAX PAYBL ", "Taxes Payable"},                             // 236
    {"DPST & ESC", "Deposits & Escrows"},                        // 237
    {"DFRD REVS ", "Deferred Revenues"},                         // 238 area 40
    {"UNPFRM SER", "Unperformed Services"},                      // 239
    {"SUBSC OUTS", "Subscriptions Outstanding"},                 // 240
    {"INSTL SALE", "Installment Sales"},                         // 241
    {"SALE & LSB", "Sale & Leaseback"},                          // 242
    {"DFRD TAX  ", "Deferred Income Tax"},                       // 243 area 41
    {"EQUTY MTHD", "Equity Method Investments"},                 // 244
    {"DEPRECTN  ", "Depreciation"},                              // 245
    {"LT CNTRCTS", "Long-Term Contracts"},                       // 246
    {"OTHR TMG D", "Other Timing Differences"},                  // 247
    {"CAP LS LIA", "Capitalized Lease Liability - Lessee"},      // 248 area 42
    {"MEAS AT PV", "Measurement at Present Value"},              // 249
    {"AMORTIZATN", "Amortization"},                              // 250
    {"BONDS PAY ", "Bonds Payable"},                             // 251 area 43
    {"ISSU BONDS", "Issuance of Bonds"},                         // 252
    {"ISSU COSTS", "Bond Issue Costs"},                          // 253
    {"AMRT DSC/P", "Amortization of Discount & Premium"},        // 254
    {"TYPE BONDS", "Types of Bonds"},                            // 255
    {"CNVSN BOND", "Convertible Bonds"},                         // 256
    {"DET WARNTS", "Bonds with Detachable Warrants"},            // 257
    {"RETIR BOND", "Retirement of Bonds"},                       // 258
    {"CONTG LIAB", "Contingent Liabilities"},                    // 259 area 44
    {"PFD/CM STK", "Preferred & Common Stock"},                  // 260 area 45
    {"ISSUED    ", "Issued Stock"},                              // 261
    {"OUTSTNDING", "Outstanding Stock"},                         // 262
    {"RETIR STK ", "Retirement of Stock"},                       // 263
    {"BV/SHARE  ", "Book Value per Share"},                      // 264
    {"CLASSIFIC ", "Classification"},                            // 265
    {"APIC      ", "Additional Paid-In Capital"},                // 266 area 46
    {"RET EARNGS", "Retained Earnings"},                         // 267 area 47
    {"PRIOR ADJ ", "Prior Period Adjustments"},                  // 268
    {"NET INC   ", "Net Income"},                                // 269
    {"CSH DIV   ", "Cash Dividends"},                            // 270
    {"PROP DIV  ", "Property Dividends"},                        // 271
    {"LIQ DIV   ", "Liquidating Dividends"},                     // 272
    {"STK DIV   ", "Stock Dividends & Splits"},                  // 273
    {"APPROP RE ", "Appropriations of Retained Earnings"},       // 274
    {"TRSY STK  ", "Treasury Stock"},                            // 275 area 48
    {"COST MTHD ", "Cost Method"},                               // 276
    {"PAR VL MTH", "Par Value Method"},                          // 277
    {"RESTRC ACQ", "Restrictions on Acquisition"},               // 278
    {"OTHR CNTRA", "Other Contra Equity Accounts"},              // 279
    {"STK OPTNS ", "Stock Options"},                             // 280 area 49
    {"CHNG ENTY ", "Reorganization"},                            // 281 area 50
    {"INCORPTN  ", "Incorporation"},                             // 282
    {"BUS COMBIN", "Business Combinations"},                     // 283
    {"BNKRPTCY  ", "Bankruptcy & Quasi-Reorganization"},         // 284
    {"PTNRSHIPS ", "Partnerships"},                              // 285 area 51
    {"FORMATION ", "Formation"},                                 // 286
    {"ADMN/RETIR", "Admission & Retirement of Partners"},        // 287
    {"P/L DSTRBN", "Profit & Loss Distribution"},                // 288
    {"REV/GAINS ", "Revenues & gains"},                          // 289 area 52
    {"CSH V ACRL", "Cash vs Accrual Basis"},                     // 290
    {"TIME SALE ", "Time of Sale"},                              // 291
    {"CMPL PROD ", "Completion of Production"},                  // 292
    {"DRNG PROD ", "During Production"},                         // 293
    {"INSTL MTHD", "Installment Method"},                        // 294
    {"EQTY EARNG", "Equity in Earnings of Investees"},           // 295
    {"INTEREST  ", "Interest Revenue"},                          // 296
    {"DIVIDENDS ", "Dividend Revenue"},                          // 297
    {"ROYALTIES ", "Royalty Revenue"},                           // 298
    {"RENT      ", "Rental Revenue"},                            // 299
    {"DISPL A&L ", "Gain on Disposal of Assets & Liabs"},        // 300
    {"FRGN XCHNG", "Foreign Exchange Gains"},                    // 301
    {"UNUSL GAIN", "Unusual Gains"},                             // 302
    {"EXP/LOSS  ", "Expenses & losses"},                         // 303 area 53
    {"COGS      ", "Cost of Goods Sold"},                        // 304
    {"GNL & ADMN", "General & Administrative Expenses"},         // 305
    {"SELLING   ", "Selling Expenses"},                          // 306
    {"FINANCIAL ", "Financial Expenses"},                        // 307
    {"DEPR/AMORT", "Depreciation & Amortization"},               // 308
    {"R & D     ", "Research & Development"},                    // 309
    {"FRGN XCHNG", "Foreign Exchange Losses"},                   // 310
    {"BAD DEBTS ", "Bad Debts"},                                 // 311
    {"ROYALTIES ", "Royalty Expense"},                           // 312
    {"RENT      ", "Rent Expense"},                              // 313
    {"COMPENSTN ", "Compensation Expense"},                      // 314
    {"DISPL A/L ", "Loss on Disposal of Assets & Liabs"},        // 315
    {"UNSL LOSS ", "Unusual Losses"},                            // 316
    {"PENS COSTS", "Pension Costs"},                             // 317
    {"PROV I TAX", "Provision for Income Tax"},                  // 318 area 54
    {"CURRENT   ", "Current Tax Provision"},                     // 319
    {"DEFERRED  ", "Deferred Tax Provision"},                    // 320
    {"RCUR/NONRC", "Recurring vs Nonrecurring Transactions"},    // 321 area 55
    {"DISC OPER ", "Discontinued Operations"},                   // 322
    {"XTRORD ITM", "Extraordinary Items"},                       // 323
    {"DBT EXTNG ", "Extinguishment of Debt"},                    // 324
    {"ACTG CHNGS", "Accounting Changes"},                        // 325 area 56
    {"EPS       ", "Earnings per Share"},                        // 326 area 57
    {"OTHR FNL-T", "Other Financial Topics"},                    // 327 area 58
    {"SCF       ", "Statement of Cash Flows"},                   // 328
    {"ACTG PLCY ", "Accounting Policies"},                       // 329
    {"ACTG CHNGS", "Accounting Changes"},                        // 330
    {"NONMON TRN", "Nonmonetary Transactions"},                  // 331
    {"BUS COMBIN", "Business Combinations"},                     // 332
    {"INTRM F/S ", "Interim Financial Statements"},              // 333
    {"G/L CONTNG", "Gain & Loss Contingencies"},                 // 334
    {"SEGMENTS  ", "Segment Reporting"},                         // 335
    {"EMPL BNFTS", "Employee Benefits"},                         // 336
    {"ANL OF F/S", "Analysis of Financial Statements"},          // 337
    {"DVL STG EN", "Development Stage Enterprises"},             // 338
    {"PSNL F/S  ", "Personal Financial Statements"},             // 339
    {"CMBND F/S ", "Combined Financial Statements"},             // 340
    {"TRNSL F/S ", "Translation of Foreign Currency F/S"},       // 341
    {"NTR OF ELM", "Nature of Cost Elements"},                   // 342 area 59
    {"DRCT MTLS ", "Direct Materials"},                          // 343
    {"DRCT LABR ", "Direct Labor"},                              // 344
    {"OVERHEAD  ", "Overhead"},                                  // 345
    {"PR/J O CST", "Process & Job Order Costing"},               // 346 area 60
    {"STND CSTG ", "Standard Costing"},                          // 347 area 61
    {"JNT CSTG  ", "Joint & Byproduct Costing"},                 // 348 area 62
    {"AB/VAR CST", "Absorption & Variable Costing"},             // 349 area 63
    {"BUDGETING ", "Budgeting & Flexible Budgeting"},            // 350 area 64
    {"CVP ANLYS ", "Breakeven & CVP Analysis"},                  // 351 area 65
    {"CPTL BDG  ", "Capital Budgeting Techniques"},              // 352 area 66
    {"NPV       ", "Net Present Value"},                         // 353
    {"IRR       ", "Internal Rate of Return"},                   // 354
    {"PAYBK PER ", "Payback Period"},                            // 355
    {"ARR       ", "Accounting Rate of Return"},                 // 356
    {"PRFM ANLYS", "Performance Analysis"},                      // 357 area 67
    {"ROI       ", "Return on Investment"},                      // 358
    {"RESID INC ", "Residual Income"},                           // 359
    {"CNTL RV/CS", "Control of Revenues & Costs"},               // 360
    {"OTHER     ", "Other"},                                     // 361 area 68
    {"REG/COR AN", "Regression & Correlation Analysis"},         // 362
    {"EOQ       ", "Economic Order Quantity"},                   // 363
    {"PROB ANLYS", "Probability Analysis"},                      // 364
    {"VAR ANLYS ", "Variance Analysis"},                         // 365
    {"GP ANLYS  ", "Gross Profit Analysis"},                     // 366
    {"DIF CST AN", "Differential Cost Analysis"},                // 367
    {"PROD PRICG", "Product Pricing"},                           // 368
    {"CNCPT FRMW", "Conceptual Framework"},                      // 369 area 69
    {"FUND ACCTG", "Fund Accounting"},                           // 370 area 70
    {"FUND BAL  ", "Fund Balance"},                              // 371
    {"EST REVS  ", "Estimated Revenues"},                        // 372
    {"APPROPTNS ", "Appropriations"},                            // 373
    {"ENCMBRNS  ", "Encumbrances"},                              // 374
    {"RSVD ENCUM", "Reserve for Encumbrances"},                  // 375
    {"REVENUES  ", "Revenues"},                                  // 376
    {"EXPENDTRS ", "Expenditures"},                              // 377
    {"TYPS FUNDS", "Types of Funds"},                            // 378 area 71
    {"GENL FUND ", "General Fund"},                              // 379
    {"SPCL REV F", "Special Revenue Funds"},                     // 380
    {"DBT SRV F ", "Debt Service Funds"},                        // 381
    {"CPTL PRO F", "Capital Projects Funds"},                    // 382
    {"ENTRP FUND", "Enterprise Funds"},                          // 383
    {"INTL SRV F", "Internal Service Funds"},                    // 384
    {"TRST/AGN F", "Trust & Agency Funds"},                      // 385
    {"SPC ASMT F", "Special Assessment Funds"},                  // 386
    {"GFAAG     ", "General Fixed Assets Account Group"},        // 387
    {"GLTDA     ", "General Long-Term Debt Account Group"},      // 388
    {"ENDOW FUND", "Endowment Funds"},                           // 389
    {"RES/UNR FD", "Restricted & Unrestricted Funds"},           // 390
    {"PROP FUNDS", "Plant Funds"},                               // 391
    {"PRSNT F/S ", "Presentation of Financial statements"},      // 392 area 72
    {"TYPS NFP O", "Types of Organizations"},                    // 393 area 73
    {"LCL/ST GVT", "State & Local Governments"},                 // 394
    {"ED INSTN  ", "Colleges & Universities"},                   // 395
    {"HOSPITALS ", "Hospitals"},                                 // 396
    {"OTHR ORGS ", "Other Nonprofit Organizations"},             // 397
    {"INCL AGI  ", "Inclusions for Gross Income"},               // 398 area 74
    {"RPTG BASIS", "Reporting Basis"},                           // 399
    {"CMPN SERV ", "Compensation for Services"},                 // 400
    {"SE NT EARN", "Net Earnings from Self-Employment"},         // 401
    {"INTEREST  ", "Interest Income"},                           // 402
    {"RENT/ROYL ", "Rents & Royalties"},                         // 403
    {"DIVIDENDS ", "Dividends"},                                 // 404
    {"ALIMONY   ", "Alimony"},                                   // 405
    {"CPTL G/L  ", "Capital Gains & Losses"},                    // 406
    {"MISC INC  ", "Miscellaneous Income"},                      // 407
    {"EXCL AGI  ", "Exclusions & Adjustments"},                  // 408 area 75
    {"G/L PRPTY ", "Gain/Loss on Property Transactions"},        // 409 area 76
    {"CHARACTER ", "Character of Gain or Loss"},                 // 410
    {"RECOGNITN ", "Recognition of Gain or Loss"},               // 411
    {"BS/HLD PER", "Basis & Holding Period"},                    // 412
    {"DEDCT AGI ", "Deductions from AGI"},                       // 413 area 77
    {"STND DEDCT", "Standard Deduction"},                        // 414
    {"INTEREST  ", "Interest Expense"},                          // 415
    {"TAXES     ", "Taxes"},                                     // 416
    {"CONTRIBTNS", "Charitable Contributions"},                  // 417
    {"MEDCL EXP ", "Medical Expenses"},                          // 418
    {"CSLTY LOSS", "Casualty & Theft Losses"},                   // 419
    {"MISC DEDCT", "Miscellaneous Deductions"},                  // 420
    {"FLG STATUS", "Filing Status & Exemptions"},                // 421 area 78
    {"TX CMPT/CR", "Tax Computations & Credits"},                // 422 area 79
    {"TX CMPTNS ", "Tax Computations"},                          // 423
    {"TX CREDITS", "Tax Credits"},                               // 424
    {"ST OF LMTS", "Statute of Limitations"},                    // 425 area 80
    {"CLMS REFND", "Claims for Refund"},                         // 426
    {"ASSMNTS   ", "Assessments"},                               // 427
    {"EST/GFT TX", "Estate & Gift Taxation"},                    // 428 area 81
    {"GROSS INC ", "Determination of Gross Income"},             // 429 area 82
    {"SECT 1231 ", "Section 1231 Gains & Losses"},               // 430
    {"ISSU STK  ", "Issuance of Stock"},                         // 431
    {"DEDUCTIONS", "Deductions from Gross Income"},              // 432 area 83
    {"CONTRIBTNS", "Charitable Contributions"},                  // 433
    {"DIV RECD  ", "Dividends Received Deduction"},              // 434
    {"ORG EXPND ", "Organizational Expenditures"},               // 435
    {"NOL       ", "Net Operating Loss"},                        // 436
    {"DEPRECTN  ", "Depreciation"},                              // 437
    {"RECON INC ", "Reconciliation of Tax & Book Income"},       // 438 area 84
    {"RECON RE  ", "Reconciliation of Retained Earnings"},       // 439 area 85
    {"CONSOLIDTN", "Consolidations"},                            // 440 area 86
    {"TX COMPUT ", "Tax Computations and Credits"},              // 441 area 87
    {"COMPUTATNS", "Tax Computations"},                          // 442
    {"CREDITS   ", "Tax Credits"},                               // 443
    {"S CORPS   ", "S Corporations"},                            // 444 area 88
    {"PRSNL HLD ", "Personal Holding Companies"},                // 445 area 89
    {"ACCM ERNGS", "Accumulated Earnings Tax"},                  // 446 area 90
    {"DISTRIBTN ", "Distributions"},                             // 447 area 91
    {"TX-FRE COR", "Tax-Free Incorporation"},                    // 448 area 92
    {"REORGS    ", "Reorganizations"},                           // 449 area 93
    {"LIQUIDATN ", "Liquidations & Dissolutions"},               // 450 area 94
    {"FORM PSHIP", "Formation of Partnership"},                  // 451 area 95
    {"CONT CAPTL", "Contribution of Capital"},                   // 452
    {"CONT SERV ", "Contribution of Services"},                  // 453
    {"PRTNR INT ", "Basis of Partner's Interest"},               // 454 area 96
    {"AQD CNTRIB", "Acquired by Contribution"},                  // 455
    {"FROM PRTNR", "Acquired from a Partner"},                   // 456
    {"HLDG PERD ", "Holding Period"},                            // 457
    {"ADJ BASIS ", "Adjustments to Basis"},                      // 458
    {"ORD INCOME", "Determination of Ordinary Income"},          // 459 area 97
    {"TAX INCOME", "Determination of Taxable Income"},           // 460 area 98
    {"DISTRB INC", "Distributive Share of Income"},              // 461
    {"ELECTIONS ", "Elections"},                                 // 462
    {"DEDCT LOSS", "Deductibility of Losses"},                   // 463
    {"ACCTG PERD", "Accounting Periods"},                        // 464 area 99
    {"DEAL W/OWN", "Partner Dealing with Partnership"},          // 465 area 100
    {"SLS & XCHN", "Sales & Exchanges with Partners"},           // 466
    {"GUAR PMNTS", "Guaranteed Payments"},                       // 467
    {"KEOGH PLNS", "Keogh Plans"},                               // 468
    {"TREAT LIAB", "Treatment of Liabilities"},                  // 469 area 101
    {"DIST ASSTS", "Distribution of Partnership Assets"},        // 470 area 102
    {"CURNT DIST", "Current Distributions"},                     // 471
    {"CMPLT LIQD", "Complete Liquidation"},                      // 472
    {"DIST BASIS", "Basis of Distributed Property"},             // 473
    {"TERM PSHIP", "Termination of Partnership"},                // 474 area 103
    {"CHNG MEMBR", "Change in Membership"},                      // 475
    {"MRGR PSHIP", "Merger of Partnerships"},                    // 476
    {"SALE PSHIP", "Sale of Partnership Interest"},              // 477
    {"PMNT PRTNR", "Payments to Retiring Partner"},              // 478
    {"PMNT SUCCS", "Payments to Deceased Partner's Successor"},  // 479
    {"TYPES     ", "Types of Organizations"},                    // 480 area 104
    {"REQURMNTS ", "Requirements for Exemption"},                // 481 area 105
    {"UNRLTD INC", "Unrelated Business Income"},                 // 482 area 106
    {"PRESENTATN", "Presentation of Financial Statements"},      // 483 area 107
    {"BAL SHEET ", "Balance Sheet"},                             // 484
    {"INC STMT  ", "Income Statement"},                          // 485
    {"SCF       ", "Statement of Cash Flows"},                   // 486
    {"EQTY STMT ", "Statement of Changes in Equity"},            // 487
    {"CNSL STMTS", "Consolidated Financial Statements"},         // 488
    {"GENL CNCPT", "General Concepts"},                          // 489 area 108
    {"AUTHORITY ", "Authoritative Pronouncements"},              // 490
    {"CNCPT FRMW", "Conceptual Framework"},                      // 491
    {"BASC CNCPT", "Basic Concepts & Principles"},               // 492
    {"PRP OF F/S", "Preparation of Financial Statements"},       // 493
    {"CNSL STMTS", "Consolidated Statements"},                   // 494
    {"HIST CSTNG", "Historical Costing"},                        // 495
    {"CSH/MES/IN", "Cash, MES & Investments"},                   // 496 area 109
    {"CASH      ", "Cash"},                                      // 497
    {"MES       ", "Marketable Equity Securities"},              // 498
    {"OTHR SEC  ", "Other Marketable Securities"},               // 499
    {"INVST BOND", "Investments in Bonds"},                      // 500
    {"INVST STK ", "Investments in Stock"},                      // 501
    {"SNKG FUND ", "Sinking Funds"},                             // 502
    {"REC/ACRLS ", "Receivables & Accruals"},                    // 503 area 110
    {"A/R & N/R ", "Accounts & Notes Receivable"},               // 504
    {"AFFIL REC ", "Receivables from Affiliates"},               // 505
    {"DISC NOTES", "Discounted Notes"},                          // 506
    {"INSTL ACCT", "Installment Accounts"},                      // 507
    {"INT & OTHR", "Interest & Other Accruals"},                 // 508
    {"ALLW DBTFL", "Allowance for Doubtful Accounts"},           // 509
    {"LEASE REC ", "Lease Receivables"},                         // 510
    {"INVNTRIES ", "Inventories"},                               // 511 area 111
    {"ACQ COSTS ", "Acquisition Costs"},                         // 512
    {"CSTG MTHDS", "Costing Methods"},                           // 513
    {"VALU MTHDS", "Valuation Methods"},                         // 514
    {"PP & E    ", "Property, Plant & Equipment"},               // 515 area 112
    {"ACQ COSTS ", "Acquisition Costs"},                         // 516
    {"CAP VS EXP", "Capital vs Revenue Expenditures"},           // 517
    {"DEPR/AMORT", "Depreciation & Amortization"},               // 518
    {"LSHLD IMPR", "Leasehold Improvements"},                    // 519
    {"OBSOLESNCE", "Obsolescence & Impairment"},                 // 520
    {"DISPOSITN ", "Disposition"},                               // 521
    {"CPTLD INT ", "Capitalized Interest"},                      // 522
    {"CP LSD AST", "Capitalized Leased Assets - Lessee"},        // 523 area 113
    {"ACQ COSTS ", "Acquisition Costs"},                         // 524
    {"AMORTIZATN", "Amortization"},                              // 525
    {"INTAN ASST", "Intangibles & Other Assets"},                // 526 area 114
    {"GOODWILL  ", "Goodwill"},                                  // 527
    {"PATENTS   ", "Patents"},                                   // 528
    {"OTHR INTNG", "Other Intangibles"},                         // 529
    {"PPD EXPS  ", "Prepaid Expenses"},                          // 530
    {"DFRD TAX  ", "Deferred Tax Assets"},                       // 531
    {"DFRD PENSN", "Deferred Pension Costs"},                    // 532
    {"PAY/ACRLS ", "Payables & Accruals"},                       // 533 area 115
    {"ACCTS PAY ", "Accounts Payable"},                          // 534
    {"NOTES PAY ", "Notes Payable"},                             // 535
    {"EMPL COSTS", "Employee Compensation Costs"},               // 536
    {"INT & OTHR", "Interest & Other Accruals"},                 // 537
    {"ACRD PEN E", "Accrued Pension Expense"},                   // 538
    {"TAX PAYBL ", "Taxes Payable"},                             // 539
    {"DPST & ESC", "Deposits & Escrows"},                        // 540
    {"DFRD REVS ", "Deferred Revenues"},                         // 541 area 116
    {"UNPFRM SER", "Unperformed Services"},                      // 542
    {"SUBSC OUTS", "Subscriptions Outstanding"},                 // 543
    {"INSTL SALE", "Installment Sales"},                         // 544
    {"SALE & LSB", "Sale & Leaseback"},                          // 545
    {"DFRD TAX  ", "Deferred Income Tax"},                       // 546 area 117
    {"EQUTY MTHD", "Equity Method Investments"},                 // 547
    {"DEPRECTN  ", "Depreciation"},                              // 548
    {"LT CNTRCTS", "Long-Term Contracts"},                       // 549
    {"OTHR TMG D", "Other Timing Differences"},                  // 550
    {"CAP LS LIA", "Capitalized Lease Liability - Lessee"},      // 551 area 118
    {"MEAS AT PV", "Measurement at Present Value"},              // 552
    {"AMORTIZATN", "Amortization"},                              // 553
    {"BONDS PAY ", "Bonds Payable"},                             // 554 area 119
    {"ISSU BONDS", "Issuance of Bonds"},                         // 555
    {"ISSU COSTS", "Bond Issue Costs"},                          // 556
    {"AMRT DSC/P", "Amortization of Discount & Premium"},        // 557
    {"TYPE BONDS", "Types of Bonds"},                            // 558
    {"CNVSN BOND", "Convertible Bonds"},                         // 559
    {"DET WARNTS", "Bonds with Detachable Warrants"},            // 560
    {"RETIR BOND", "Retirement of Bonds"},                       // 561
    {"CONTG LIAB", "Contingent Liabilities"},                    // 562 area 120
    {"PFD/CM STK", "Preferred & Common Stock"},                  // 563 area 121
    {"ISSUED    ", "Issued Stock"},                              // 564
    {"OUTSTNDING", "Outstanding Stock"},                         // 565
    {"LEGAL CAP ", "Legal Capital"},                             // 566
    {"RETIR STK ", "Retirement of Stock"},                       // 567
    {"BV/SHARE  ", "Book Value per Share"},                      // 568
    {"CLASSIFIC ", "Classification"},                            // 569
    {"APIC      ", "Additional Paid-In Capital"},                // 570 area 122
    {"RET EARNGS", "Retained Earnings"},                         // 571 area 123
    {"PRIOR ADJ ", "Prior Period Adjustments"},                  // 572
    {"NET INC   ", "Net Income"},                                // 573
    {"CSH DIV   ", "Cash Dividends"},                            // 574
    {"PROP DIV  ", "Property Dividends"},                        // 575
    {"LIQ DIV   ", "Liquidating Dividends"},                     // 576
    {"STK DIV   ", "Stock Dividends & Splits"},                  // 577
    {"APPROP RE ", "Appropriations of Retained Earnings"},       // 578
    {"TRSY STK  ", "Treasury Stock"},                            // 579 area 124
    {"COST MTHD ", "Cost Method"},                               // 580
    {"PAR VL MTH", "Par Value Method"},                          // 581
    {"RESTRC ACQ", "Restrictions on Acquisition"},               // 582
    {"OTHR CNTRA", "Other Contra Equity Accounts"},              // 583
    {"STK OPTNS ", "Stock Options"},                             // 584 area 125
    {"CHNG ENTY ", "Reorganization"},                            // 585 area 126
    {"INCORPTN  ", "Incorporation"},                             // 586
    {"BUS COMBIN", "Business Combinations"},                     // 587
    {"BNKRPTCY  ", "Bankruptcy & Quasi-Reorganization"},         // 588
    {"PTNRSHIPS ", "Partnerships"},                              // 589 area 127
    {"FORMATION ", "Formation"},                                 // 590
    {"ADMN/RETIR", "Admission & Retirement of Partners"},        // 591
    {"P/L DSTRBN", "Profit & Loss Distribution"},                // 592
    {"REV/GAINS ", "Revenues & gains"},                          // 593 area 128
    {"CSH V ACRL", "Cash vs Accrual Basis"},                     // 594
    {"TIME SALE ", "Time of Sale"},                              // 595
    {"CMPL PROD ", "Completion of Production"},                  // 596
    {"DRNG PROD ", "During Production"},                         // 597
    {"INSTL MTHD", "Installment Method"},                        // 598
    {"EQTY EARNG", "Equity in Earnings of Investees"},           // 599
    {"INTEREST  ", "Interest Revenue"},                          // 600
    {"DIVIDENDS ", "Dividend Revenue"},                          // 601
    {"ROYALTIES ", "Royalty Revenue"},                           // 602
    {"RENT      ", "Rental Revenue"},                            // 603
    {"DISPL A&L ", "Gain on Disposal of Assets & Liabs"},        // 604
    {"FRGN XCHNG", "Foreign Exchange Gains"},                    // 605
    {"UNUSL GAIN", "Unusual Gains"},                             // 606
    {"EXP/LOSS  ", "Expenses & losses"},                         // 607 area 129
    {"COGS      ", "Cost of Goods Sold"},                        // 608
    {"GNL & ADMN", "General & Administrative Expenses"},         // 609
    {"SELLING   ", "Selling Expenses"},                          // 610
    {"FINANCIAL ", "Financial Expenses"},                        // 611
    {"DEPR/AMORT", "Depreciation & Amortization"},               // 612
    {"R & D     ", "Research & Development"},                    // 613
    {"FRGN XCHNG", "Foreign Exchange Losses"},                   // 614
    {"BAD DEBTS ", "Bad Debts"},                                 // 615
    {"ROYALTIES ", "Royalty Expense"},                           // 616
    {"RENT      ", "Rent Expense"},                              // 617
    {"COMPENSTN ", "Compensation Expense"},                      // 618
    {"DISPL A/L ", "Loss on Disposal of Assets & Liabs"},        // 619
    {"UNSL LOSS ", "Unusual Losses"},                            // 620
    {"PENS COSTS", "Pension Costs"},                             // 621
    {"PROV I TAX", "Provision for Income Tax"},                  // 622 area 130
    {"CURRENT   ", "Current Tax Provision"},                     // 623
    {"DEFERRED  ", "Deferred Tax Provision"},                    // 624
    {"INTRPD ALL", "Intraperiod Tax Allocation"},                // 625
    {"RCUR/NONRC", "Recurring vs Nonrecurring Transactions"},    // 626 area 131
    {"DISC OPER ", "Discontinued Operations"},                   // 627
    {"XTRORD ITM", "Extraordinary Items"},                       // 628
    {"DBT EXTNG ", "Extinguishment of Debt"},                    // 629
    {"ACTG CHNGS", "Accounting Changes"},                        // 630 area 132
    {"EPS       ", "Earnings per Share"},                        // 631 area 133
    {"OTHR FNL-P", "Other Financial Topics"},                    // 632 area 134
    {"DSCL NOTES", "Disclosure in Notes"},                       // 633
    {"ACTG PLCY ", "Accounting Policies"},                       // 634
    {"NMON TRANS", "Nonmonetary Transactions"},                  // 635
    {"INTRM F/S ", "Interim Financial Statements"},              // 636
    {"HIST CSTNG", "Historical Cost & Changing Prices"},         // 637
    {"G/L CONTNG", "Gain & Loss Contingencies"},                 // 638
    {"SEGMENTS  ", "Segment Reporting"},                         // 639
    {"EMPL BNFTS", "Employee Benefits"},                         // 640
    {"ANL OF F/S", "Analysis of Financial Statements"},          // 641
    {"DVL STG EN", "Development Stage Enterprises"},             // 642
    {"PRSNL F/S ", "Personal Financial Statements"},             // 643
    {"CMBND F/S ", "Combined Financial Statements"},             // 644
    {"TRNSL F/S ", "Translation of Foreign Currency F/S"},       // 645
    {"NTR OF ELM", "Nature of Cost Elements"},                   // 646 area 135
    {"DRCT MTLS ", "Direct Materials"},                          // 647
    {"DRCT LABR ", "Direct Labor"},                              // 648
    {"OVERHEAD  ", "Overhead"},                                  // 649
    {"PR/J O CST", "Process & Job Order Costing"},               // 650 area 136
    {"STND CSTG ", "Standard Costing"},                          // 651 area 137
    {"JNT CSTG  ", "Joint & Byproduct Costing"},                 // 652 area 138
    {"AB/VAR CST", "Absorption & Variable Costing"},             // 653 area 139
    {"BUDGETING ", "Budgeting & Flexible Budgeting"},            // 654 area 140
    {"CVP ANLYS ", "Breakeven & CVP Analysis"},                  // 655 area 141
    {"CPTL BDG  ", "Capital Budgeting Techniques"},              // 656 area 142
    {"NPV       ", "Net Present Value"},                         // 657
    {"IRR       ", "Internal Rate of Return"},                   // 658
    {"PAYBK PER ", "Payback Period"},                            // 659
    {"ARR       ", "Accounting Rate of Return"},                 // 660
    {"PRFM ANLYS", "Performance Analysis"},                      // 661 area 143
    {"ROI       ", "Return on Investment"},                      // 662
    {"RESID INC ", "Residual Income"},                           // 663
    {"CNTL RV/CS", "Control of Revenues & Costs"},               // 664
    {"OTHER     ", "Other"},                                     // 665 area 144
    {"REG/COR AN", "Regression & Correlation Analysis"},         // 666
    {"EOQ       ", "Economic Order Quantity"},                   // 667
    {"PROB ANLYS", "Probability Analysis"},                      // 668
    {"VAR ANLYS ", "Variance Analysis"},                         // 669
    {"GP ANLYS  ", "Gross Profit Analysis"},                     // 670
    {"DIF CST AN", "Differential Cost Analysis"},                // 671
    {"PROD PRICG", "Product Pricing"},                           // 672
    {"CNCPT FRMW", "Conceptual Framework"},                      // 673 area 145
    {"FUND ACCTG", "Fund Accounting"},                           // 674 area 146
    {"FUND BAL  ", "Fund Balance"},                              // 675
    {"EST REVS  ", "Estimated Revenues"},                        // 676
    {"APPROPTNS ", "Appropriations"},                            // 677
    {"ENCMBRNS  ", "Encumbrances"},                              // 678
    {"RSVD ENCUM", "Reserve for Encumbrances"},                  // 679
    {"REVENUES  ", "Revenues"},                                  // 680
    {"EXPENDTRS ", "Expenditures"},                              // 681
    {"TYPS FUNDS", "Types of Funds"},                            // 682 area 147
    {"GENL FUND ", "General Fund"},                              // 683
    {"SPCL REV F", "Special Revenue Funds"},                     // 684
    {"DBT SRV F ", "Debt Service Funds"},                        // 685
    {"CPTL PRO F", "Capital Projects Funds"},                    // 686
    {"ENTRP FUND", "Enterprise Funds"},                          // 687
    {"INTL SRV F", "Internal Service Funds"},                    // 688
    {"TRST/AGN F", "Trust & Agency Funds"},                      // 689
    {"SPC ASMT F", "Special Assessment Funds"},                  // 690
    {"GFAAG     ", "General Fixed Assets Account Group"},        // 691
    {"GLTDA     ", "General Long-Term Debt Account Group"},      // 692
    {"ENDOW FUND", "Endowment Funds"},                           // 693
    {"RES/UNR FD", "Restricted & Unrestricted Funds"},           // 694
    {"PROP FUNDS", "Plant Funds"},                               // 695
    {"PRSNT F/S ", "Presentation of Financial statements"},      // 696 area 148
    {"TYPS NFP O", "Types of Organizations"},                    // 697 area 149
    {"LCL/ST GVT", "State & Local Governments"},                 // 698
    {"ED INSTN  ", "Colleges & Universities"},                   // 699
    {"HOSPITALS ", "Hospitals"},                                 // 700
    {"OTHR ORGS ", "Other Nonprofit Organizations"},             // 701
    {"INCL AGI  ", "Inclusions for Gross Income"},               // 702 area 150
    {"RPTG BASIS", "Reporting Basis"},                           // 703
    {"CMPN SERV ", "Compensation for Services"},                 // 704
    {"SE NT EARN", "Net Earnings from Self-Employment"},         // 705
    {"INTEREST  ", "Interest Income"},                           // 706
    {"RENT/ROYL ", "Rents & Royalties"},                         // 707
    {"DIVIDENDS ", "Dividends"},                                 // 708
    {"ALIMONY   ", "Alimony"},                                   // 709
    {"CPTL G/L  ", "Capital Gains & Losses"},                    // 710
    {"MISC INC  ", "Miscellaneous Income"},                      // 711
    {"EXCL AGI  ", "Exclusions & Adjustments"},                  // 712 area 151
    {"G/L PRPTY ", "Gain/Loss on Property Transactions"},        // 713 area 152
    {"CHARACTER ", "Character of Gain or Loss"},                 // 714
    {"RECOGNITN ", "Recognition of Gain or Loss"},               // 715
    {"BS/HLD PER", "Basis & Holding Period"},                    // 716
    {"DEDCT AGI ", "Deductions from AGI"},                       // 717 area 153
    {"STND DEDCT", "Standard Deduction"},                        // 718
    {"INTEREST  ", "Interest Expense"},                          // 719
    {"TAXES     ", "Taxes"},                                     // 720
    {"CONTRIBTNS", "Charitable Contributions"},                  // 721
    {"MEDCL EXP ", "Medical Expenses"},                          // 722
    {"CSLTY LOSS", "Casualty & Theft Losses"},                   // 723
    {"MISC DEDCT", "Miscellaneous Deductions"},                  // 724
    {"FLG STATUS", "Filing Status & Exemptions"},                // 725 area 154
    {"TX CMPT/CR", "Tax Computations & Credits"},                // 726 area 155
    {"TX CMPTNS ", "Tax Computations"},                          // 727
    {"TX CREDITS", "Tax Credits"},                               // 728
    {"ST OF LMTS", "Statute of Limitations"},                    // 729 area 156
    {"CLMS REFND", "Claims for Refund"},                         // 730
    {"ASSMNTS   ", "Assessments"},                               // 731
    {"EST/GFT TX", "Estate & Gift Taxation"},                    // 732 area 157
    {"GROSS INC ", "Determination of Gross Income"},             // 733 area 158
    {"SECT 1231 ", "Section 1231 Gains & Losses"},               // 734
    {"ISSU STK  ", "Issuance of Stock"},                         // 735
    {"DEDUCTIONS", "Deductions from Gross Income"},              // 736 area 159
    {"CONTRIBTNS", "Charitable Contributions"},                  // 737
    {"DIV RECD  ", "Dividends Received Deduction"},              // 738
    {"ORG EXPND ", "Organizational Expenditures"},               // 739
    {"NOL       ", "Net Operating Loss"},                        // 740
    {"DEPRECTN  ", "Depreciation"},                              // 741
    {"RECON INC ", "Reconciliation of Tax & Book Income"},       // 742 area 160
    {"RECON RE  ", "Reconciliation of Retained Earnings"},       // 743 area 161
    {"CONSOLIDTN", "Consolidations"},                            // 744 area 162
    {"TX COMPUT ", "Tax Computations and Credits"},              // 745 area 163
    {"COMPUTATNS", "Tax Computations"},                          // 746
    {"CREDITS   ", "Tax Credits"},                               // 747
    {"S CORPS   ", "S Corporations"},                            // 748 area 164
    {"PRSNL HLD ", "Personal Holding Companies"},                // 749 area 165
    {"ACCM ERNGS", "Accumulated Earnings Tax"},                  // 750 area 166
    {"DISTRIBTN ", "Distributions"},                             // 751 area 167
    {"TX-FRE COR", "Tax-Free Incorporation"},                    // 752 area 168
    {"REORGS    ", "Reorganizations"},                           // 753 area 169
    {"LIQUIDATN ", "Liquidations & Dissolutions"},               // 754 area 170
    {"FORM PSHIP", "Formation of Partnership"},                  // 755 area 171
    {"CONT CAPTL", "Contribution of Capital"},                   // 756
    {"CONT SERV ", "Contribution of Services"},                  // 757
    {"PRTNR INT ", "Basis of Partner's Interest"},               // 758 area 172
    {"AQD CNTRIB", "Acquired by Contribution"},                  // 759
    {"FROM PRTNR", "Acquired from a Partner"},                   // 760
    {"HLDG PERD ", "Holding Period"},                            // 761
    {"ADJ BASIS ", "Adjustments to Basis"},                      // 762
    {"ORD INCOME", "Determination of Ordinary Income"},          // 763 area 173
    {"TAX INCOME", "Determination of Taxable Income"},           // 764 area 174
    {"DISTRB INC", "Distributive Share of Income"},              // 765
    {"ELECTIONS ", "Elections"},                                 // 766
    {"DEDCT LOSS", "Deductibility of Losses"},                   // 767
    {"ACCTG PERD", "Accounting Periods"},                        // 768 area 175
    {"DEAL W/OWN", "Partner Dealing with Partnership"},          // 769 area 176
    {"SLS & XCHN", "Sales & Exchanges with Partners"},           // 770
    {"GUAR PMNTS", "Guaranteed Payments"},                       // 771
    {"KEOGH PLNS", "Keogh Plans"},                               // 772
    {"TREAT LIAB", "Treatment of Liabilities"},                  // 773 area 177
    {"DIST ASSTS", "Distribution of Partnership Assets"},        // 774 area 178
    {"CURNT DIST", "Current Distributions"},                     // 775
    {"CMPLT LIQD", "Complete Liquidation"},                      // 776
    {"DIST BASIS", "Basis of Distributed Property"},             // 777
    {"TERM PSHIP", "Termination of Partnership"},                // 778 area 179
    {"CHNG MEMBR", "Change in Membership"},                      // 779
    {"MRGR PSHIP", "Merger of Partnerships"},                    // 780
    {"SALE PSHIP", "Sale of Partnership Interest"},              // 781
    {"PMNT PRTNR", "Payments to Retiring Partner"},              // 782
    {"PMNT SUCCS", "Payments to Deceased Partner's Successor"},  // 783
    {"TYPES     ", "Types of Organizations"},                    // 784 area 180
    {"REQURMNTS ", "Requirements for Exemption"},                // 785 area 181
    {"UNRLTD INC", "Unrelated Business Income"},                 // 786 area 182
};

// Entry k is the heading row of area k; entry 0 points to the placeholder row. The entries must
// rise strictly, since an area's end is taken from the next entry: area 12 starts at 54 and area
// 13 at 73, so area 12 has rows 54 to 72, a heading and 18 sub-topics. Neighbours one apart, such
// as 17 and 18 for areas 4 and 5, mean an area with a heading only. A row inserted in the outline
// raises every entry for the areas after it by one, and kOutlineRows with them.
const int16_t areaFirstRow[kAreaCount + 1] = {
    0, 1, 5, 10, 17, 18, 19, 25, 32, 39, 42, 49,
    54, 73, 83, 88, 93, 101, 106, 111, 123, 128, 132, 136,
    143, 150, 154, 161, 166, 171, 176, 180, 186, 193, 200, 208,
    212, 220, 223, 230, 238, 243, 248, 251, 259, 260, 266, 267,
    275, 280, 281, 285, 289, 303, 318, 321, 325, 326, 327, 342,
    346, 347, 348, 349, 350, 351, 352, 357, 361, 369, 370, 378,
    392, 393, 398, 408, 409, 413, 421, 422, 425, 428, 429, 432,
    438, 439, 440, 441, 444, 445, 446, 447, 448, 449, 450, 451,
    454, 459, 460, 464, 465, 469, 470, 474, 480, 481, 482, 483,
    489, 496, 503, 511, 515, 523, 526, 533, 541, 546, 551, 554,
    562, 563, 570, 571, 579, 584, 585, 589, 593, 607, 622, 626,
    630, 631, 632, 646, 650, 651, 652, 653, 654, 655, 656, 661,
    665, 673, 674, 682, 696, 697, 702, 712, 713, 717, 725, 726,
    729, 732, 733, 736, 742, 743, 744, 745, 748, 749, 750, 751,
    752, 753, 754, 755, 758, 763, 764, 768, 769, 773, 774, 778,
    784, 785, 786,
};

}  // namespace control
