// Checks the content tables against the examination outline: headings, first
// rows, sub-topic codes, section row ranges, modules and the checked lookups.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "control/content_tables.h"

// Expected content tables, transcribed from the examination outline as delivered.
// Sub-topic codes of an area are concatenated, 10 characters each.

namespace content_expected {

// firstRow is the heading's row in the outline, and the sub-topics take the rows right after it.
// Their number is the length of subCodes divided by 10, so the padding blanks count. Area 2 has 40
// characters, hence four sub-topics in rows 6 to 9, and area 3 starts at row 10. An empty string
// means a heading alone.
struct Area { int area; int firstRow; const char* code; const char* title; const char* subCodes; };

// Areas 1..106 as listed; the PRC areas 107..182 are derived in the test.
inline const Area kAreas[] = {
    {1, 1, "GENL STDS ", "General Standards & Conduct",
     "PRFC/INDEPRULES CONDMISC      "},
    {2, 5, "CNTRL AUD ", "Control of the Audit",
     "PLAN/SUPERAUDIT RISKANAL PROC QUAL CNTRL"},
    {3, 10, "OTHER RESP", "Other Responsibilities",
     "CLNT ERRORCLNT ILLEGRVW & CMPLATTEST    RESP MAS  RESP TAX  "},
    {4, 17, "DEF CNCPTS", "Definitions & Basic Concepts",
     ""},
    {5, 18, "CONSIDER  ", "Internal control considerations",
     ""},
    {6, 19, "CYCLES    ", "Cycles",
     "SLS A/R CRPRCH A/P  INVY & PRDPRSL & P/RPP & E    "},
    {7, 25, "OTHR CNSID", "Other Considerations",
     "CMN MTL WKRPT ON IC SAMPLING  EFFECT EDPFLOWCHART EFCT OF IA"},
    {8, 32, "AUDIT EVID", "Audit Evidence",
     "NAT OF MTREVIDMATTERANL PRC   CLNT REPRSUSG SPCLSTCLNT LWYR "},
    {9, 39, "SPC AUD OB", "Specific Audit Objectives & Procedures",
     "TST OF T&BDOCUMENTN "},
    {10, 42, "OTHR TPCS ", "Other Specific Audit Topics",
     "USE CMPTR USE STATS RLTD PRTY SUB EVENTSCOMP AUDTGOMTD PROCS"},
    {11, 49, "RVW & CMPL", "Review & Compilation Procedures",
     "UNDRST INDINQ/ANL RVUNSL MTRS OTHR PROCS"},
    {12, 54, "RPTG STNDS", "Reporting Standards & types of reports",
     "UNQUALIFD EXPLANATORQUALIFIED ADVERSE   DISCLAIMERCONSISTNCYGOING CONCRPRTG RESP"
     "COMPARATIVSCOPE EXAMGAAP      DISCLOSURERVW & CMPLRVW INTERMSPCL RPTS NEG ASSURN"
     "PRSPCT F/SCOMPLIANCE"},
    {13, 73, "OTHR CNSD ", "Other Reporting Considerations",
     "SUB DISCOVDATG REPRTOTHR AUDS LTRS UNWTRFED SEC STOTHR INFO REQ SUPLM ACCMP INFO"
     "COM AUDIT "},
    {14, 83, "CPA & LAW ", "The CPA & the Law",
     "LIA TO CLNSEC ACTS  IN REV CODWKP/PR COM"},
    {15, 88, "AGENCY    ", "Agency",
     "FRMTN/TRMNLIAB PRNPLDSCL/UND PAGNCY AUTH"},
    {16, 93, "PSHP & JNT", "Partnerships & Joint Ventures",
     "FRM & EXSTLIAB & AUTALLOC P/L TRNSF INT TRMN/W-UP JOINT VNTRLMTD PSHIP"},
    {17, 101, "CORPS     ", "Corporations",
     "FORMATION STKH/DRCTRFINL STRCTMRGR/CONSL"},
    {18, 106, "EST & TRST", "Estates & Trusts",
     "FORM & PRPALLOC P/I FIDUC RESPDIST & TRM"},
    {19, 111, "CONTRACTS ", "Contracts",
     "OFR & ACPTCONSIDERTNCAPCTY ETCST OF FRDSST OF LMTSFRAUD ETC MSTK/MSREPPROL EV RL"
     "THRD P RTSASSIGNMNTSDSCHG/BRCH"},
    {20, 123, "SURETYSHIP", "Suretyship",
     "LIAB & DEFRLS OF PTYREM OF PTYCOSURETY  "},
    {21, 128, "BANKRPTCY ", "Bankruptcy",
     "VOL/INVOL EFCTS OF BREORGANIZN"},
    {22, 132, "REG EMPLYM", "Regulation of Employment",
     "FD INS ACTFD UNM ACTWKR COMP A"},
    {23, 136, "FD SEC ACT", "Federal Securities Acts",
     "SEC REGISTRPTG RQMTSEXMPT SEC CVL REMED PRXY SOLI ANTI-FRAUD"},
    {24, 143, "COM PAPER ", "Commercial Paper",
     "TYPE NEG IREQUISITESTRNF & NEGH & HDIC  LIAB/DEFNSDISCHARGE "},
    {25, 150, "DOC OF TTL", "Documents of Title",
     "WHSE RCPTSBL OF LDG ISS OF SEC"},
    {26, 154, "SALES     ", "Sales",
     "CNTR GOODSWARRANTIESPROD LIAB R OF LOSS PRFRM/OBLGRMD & DEFN"},
    {27, 161, "SECD TRANS", "Secured Transactions",
     "ATTACHMENTPERFECTIONPRIORITIESRTS OF PTY"},
    {28, 166, "REAL/PRSNL", "Real & Personal Property",
     "DISTINCTNSTYP OWNSHPLSSR/LSSEEDEEDS/TTL "},
    {29, 171, "MORTGAGES ", "Mortgages",
     "CHARCTRSTCRCRDG REQ PRIORITIESFORECLOSRE"},
    {30, 176, "FR/CSL INS", "Fire & Casualty Insurance",
     "COINSURNCEMULTI INS INS INTST "},
    {31, 180, "PRESENTATN", "Presentation of Financial Statements",
     "BAL SHEET INC STMT  SCF       EQTY STMT CNSL STMTS"},
    {32, 186, "GENL CNCPT", "General Concepts",
     "AUTHORITY CNCPT FRMWBASC CNCPTPRP OF F/SCNSL STMTSHIST CSTNG"},
    {33, 193, "CSH/MES/IN", "Cash, MES & Investments",
     "CASH      MES       OTHR SEC  INVST BONDINVST STK SNKG FUND "},
    {34, 200, "REC/ACRLS ", "Receivables & Accruals",
     "A/R & N/R AFFIL REC DISC NOTESINSTL ACCTINT & OTHRALLW DBTFLLEASE REC "},
    {35, 208, "INVNTRIES ", "Inventories",
     "ACQ COSTS CSTG MTHDSVALU MTHDS"},
    {36, 212, "PP & E    ", "Property, Plant & Equipment",
     "ACQ COSTS CAP VS EXPDEPR/AMORTLSHLD IMPROBSOLESNCEDISPOSITN CPTLD INT "},
    {37, 220, "CP LSD AST", "Capitalized Leased Assets - Lessee",
     "ACQ COSTS AMORTIZATN"},
    {38, 223, "INTAN ASST", "Intangibles & Other Assets",
     "GOODWILL  PATENTS   OTHR INTNGPPD EXPS  DFRD TAX  DFRD PENSN"},
    {39, 230, "PAY/ACRLS ", "Payables & Accruals",
     "ACCTS PAY NOTES PAY EMPL COSTSINT & OTHRACRD PEN ETAX PAYBL DPST & ESC"},
    {40, 238, "DFRD REVS ", "Deferred Revenues",
     "UNPFRM SERSUBSC OUTSINSTL SALESALE & LSB"},
    {41, 243, "DFRD TAX  ", "Deferred Income Tax",
     "EQUTY MTHDDEPRECTN  LT CNTRCTSOTHR TMG D"},
    {42, 248, "CAP LS LIA", "Capitalized Lease Liability - Lessee",
     "MEAS AT PVAMORTIZATN"},
    {43, 251, "BONDS PAY ", "Bonds Payable",
     "ISSU BONDSISSU COSTSAMRT DSC/PTYPE BONDSCNVSN BONDDET WARNTSRETIR BOND"},
    {44, 259, "CONTG LIAB", "Contingent Liabilities",
     ""},
    {45, 260, "PFD/CM STK", "Preferred & Common Stock",
     "ISSUED    OUTSTNDINGRETIR STK BV/SHARE  CLASSIFIC "},
    {46, 266, "APIC      ", "Additional Paid-In Capital",
     ""},
    {47, 267, "RET EARNGS", "Retained Earnings",
     "PRIOR ADJ NET INC   CSH DIV   PROP DIV  LIQ DIV   STK DIV   APPROP RE "},
    {48, 275, "TRSY STK  ", "Treasury Stock",
     "COST MTHD PAR VL MTHRESTRC ACQOTHR CNTRA"},
    {49, 280, "STK OPTNS ", "Stock Options",
     ""},
    {50, 281, "CHNG ENTY ", "Reorganization",
     "INCORPTN  BUS COMBINBNKRPTCY  "},
    {51, 285, "PTNRSHIPS ", "Partnerships",
     "FORMATION ADMN/RETIRP/L DSTRBN"},
    {52, 289, "REV/GAINS ", "Revenues & gains",
     "CSH V ACRLTIME SALE CMPL PROD DRNG PROD INSTL MTHDEQTY EARNGINTEREST  DIVIDENDS "
     "ROYALTIES RENT      DISPL A&L FRGN XCHNGUNUSL GAIN"},
    {53, 303, "EXP/LOSS  ", "Expenses & losses",
     "COGS      GNL & ADMNSELLING   FINANCIAL DEPR/AMORTR & D     FRGN XCHNGBAD DEBTS "
     "ROYALTIES RENT      COMPENSTN DISPL A/L UNSL LOSS PENS COSTS"},
    {54, 318, "PROV I TAX", "Provision for Income Tax",
     "CURRENT   DEFERRED  "},
    {55, 321, "RCUR/NONRC", "Recurring vs Nonrecurring Transactions",
     "DISC OPER XTRORD ITMDBT EXTNG "},
    {56, 325, "ACTG CHNGS", "Accounting Changes",
     ""},
    {57, 326, "EPS       ", "Earnings per Share",
     ""},
    {58, 327, "OTHR FNL-T", "Other Financial Topics",
     "SCF       ACTG PLCY ACTG CHNGSNONMON TRNBUS COMBININTRM F/S G/L CONTNGSEGMENTS  "
     "EMPL BNFTSANL OF F/SDVL STG ENPSNL F/S  CMBND F/S TRNSL F/S "},
    {59, 342, "NTR OF ELM", "Nature of Cost Elements",
     "DRCT MTLS DRCT LABR OVERHEAD  "},
    {60, 346, "PR/J O CST", "Process & Job Order Costing",
     ""},
    {61, 347, "STND CSTG ", "Standard Costing",
     ""},
    {62, 348, "JNT CSTG  ", "Joint & Byproduct Costing",
     ""},
    {63, 349, "AB/VAR CST", "Absorption & Variable Costing",
     ""},
    {64, 350, "BUDGETING ", "Budgeting & Flexible Budgeting",
     ""},
    {65, 351, "CVP ANLYS ", "Breakeven & CVP Analysis",
     ""},
    {66, 352, "CPTL BDG  ", "Capital Budgeting Techniques",
     "NPV       IRR       PAYBK PER ARR       "},
    {67, 357, "PRFM ANLYS", "Performance Analysis",
     "ROI       RESID INC CNTL RV/CS"},
    {68, 361, "OTHER     ", "Other",
     "REG/COR ANEOQ       PROB ANLYSVAR ANLYS GP ANLYS  DIF CST ANPROD PRICG"},
    {69, 369, "CNCPT FRMW", "Conceptual Framework",
     ""},
    {70, 370, "FUND ACCTG", "Fund Accounting",
     "FUND BAL  EST REVS  APPROPTNS ENCMBRNS  RSVD ENCUMREVENUES  EXPENDTRS "},
    {71, 378, "TYPS FUNDS", "Types of Funds",
     "GENL FUND SPCL REV FDBT SRV F CPTL PRO FENTRP FUNDINTL SRV FTRST/AGN FSPC ASMT F"
     "GFAAG     GLTDA     ENDOW FUNDRES/UNR FDPROP FUNDS"},
    {72, 392, "PRSNT F/S ", "Presentation of Financial statements",
     ""},
    {73, 393, "TYPS NFP O", "Types of Organizations",
     "LCL/ST GVTED INSTN  HOSPITALS OTHR ORGS "},
    {74, 398, "INCL AGI  ", "Inclusions for Gross Income",
     "RPTG BASISCMPN SERV SE NT EARNINTEREST  RENT/ROYL DIVIDENDS ALIMONY   CPTL G/L  "
     "MISC INC  "},
    {75, 408, "EXCL AGI  ", "Exclusions & Adjustments",
     ""},
    {76, 409, "G/L PRPTY ", "Gain/Loss on Property Transactions",
     "CHARACTER RECOGNITN BS/HLD PER"},
    {77, 413, "DEDCT AGI ", "Deductions from AGI",
     "STND DEDCTINTEREST  TAXES     CONTRIBTNSMEDCL EXP CSLTY LOSSMISC DEDCT"},
    {78, 421, "FLG STATUS", "Filing Status & Exemptions",
     ""},
    {79, 422, "TX CMPT/CR", "Tax Computations & Credits",
     "TX CMPTNS TX CREDITS"},
    {80, 425, "ST OF LMTS", "Statute of Limitations",
     "CLMS REFNDASSMNTS   "},
    {81, 428, "EST/GFT TX", "Estate & Gift Taxation",
     ""},
    {82, 429, "GROSS INC ", "Determination of Gross Income",
     "SECT 1231 ISSU STK  "},
    {83, 432, "DEDUCTIONS", "Deductions from Gross Income",
     "CONTRIBTNSDIV RECD  ORG EXPND NOL       DEPRECTN  "},
    {84, 438, "RECON INC ", "Reconciliation of Tax & Book Income",
     ""},
    {85, 439, "RECON RE  ", "Reconciliation of Retained Earnings",
     ""},
    {86, 440, "CONSOLIDTN", "Consolidations",
     ""},
    {87, 441, "TX COMPUT ", "Tax Computations and Credits",
     "COMPUTATNSCREDITS   "},
    {88, 444, "S CORPS   ", "S Corporations",
     ""},
    {89, 445, "PRSNL HLD ", "Personal Holding Companies",
     ""},
    {90, 446, "ACCM ERNGS", "Accumulated Earnings Tax",
     ""},
    {91, 447, "DISTRIBTN ", "Distributions",
     ""},
    {92, 448, "TX-FRE COR", "Tax-Free Incorporation",
     ""},
    {93, 449, "REORGS    ", "Reorganizations",
     ""},
    {94, 450, "LIQUIDATN ", "Liquidations & Dissolutions",
     ""},
    {95, 451, "FORM PSHIP", "Formation of Partnership",
     "CONT CAPTLCONT SERV "},
    {96, 454, "PRTNR INT ", "Basis of Partner's Interest",
     "AQD CNTRIBFROM PRTNRHLDG PERD ADJ BASIS "},
    {97, 459, "ORD INCOME", "Determination of Ordinary Income",
     ""},
    {98, 460, "TAX INCOME", "Determination of Taxable Income",
     "DISTRB INCELECTIONS DEDCT LOSS"},
    {99, 464, "ACCTG PERD", "Accounting Periods",
     ""},
    {100, 465, "DEAL W/OWN", "Partner Dealing with Partnership",
     "SLS & XCHNGUAR PMNTSKEOGH PLNS"},
    {101, 469, "TREAT LIAB", "Treatment of Liabilities",
     ""},
    {102, 470, "DIST ASSTS", "Distribution of Partnership Assets",
     "CURNT DISTCMPLT LIQDDIST BASIS"},
    {103, 474, "TERM PSHIP", "Termination of Partnership",
     "CHNG MEMBRMRGR PSHIPSALE PSHIPPMNT PRTNRPMNT SUCCS"},
    {104, 480, "TYPES     ", "Types of Organizations",
     ""},
    {105, 481, "REQURMNTS ", "Requirements for Exemption",
     ""},
    {106, 482, "UNRLTD INC", "Unrelated Business Income",
     ""},
};

// First rows of the PRC areas 107..182.
inline const int kPrcFirstRows[76] = {
    483, 489, 496, 503, 511, 515, 523, 526, 533, 541, 546, 551,
    554, 562, 563, 570, 571, 579, 584, 585, 589, 593, 607, 622,
    626, 630, 631, 632, 646, 650, 651, 652, 653, 654, 655, 656,
    661, 665, 673, 674, 682, 696, 697, 702, 712, 713, 717, 725,
    726, 729, 732, 733, 736, 742, 743, 744, 745, 748, 749, 750,
    751, 752, 753, 754, 755, 758, 763, 764, 768, 769, 773, 774,
    778, 784, 785, 786,
};

// Sub-topic codes of the PRC areas that have sub-topics.
struct Subs { int area; const char* subCodes; };
// An area missing from this list is expected to have no sub-topics: area 120 takes row 562 alone
// and area 121 starts at 563. The lists are written out instead of being taken from the THY areas
// because some differ; area 121 has LEGAL CAP, which its THY counterpart, area 45, lacks.
inline const Subs kPrcSubs[] = {
    {107,
     "BAL SHEET INC STMT  SCF       EQTY STMT CNSL STMTS"},
    {108,
     "AUTHORITY CNCPT FRMWBASC CNCPTPRP OF F/SCNSL STMTSHIST CSTNG"},
    {109,
     "CASH      MES       OTHR SEC  INVST BONDINVST STK SNKG FUND "},
    {110,
     "A/R & N/R AFFIL REC DISC NOTESINSTL ACCTINT & OTHRALLW DBTFLLEASE REC "},
    {111,
     "ACQ COSTS CSTG MTHDSVALU MTHDS"},
    {112,
     "ACQ COSTS CAP VS EXPDEPR/AMORTLSHLD IMPROBSOLESNCEDISPOSITN CPTLD INT "},
    {113,
     "ACQ COSTS AMORTIZATN"},
    {114,
     "GOODWILL  PATENTS   OTHR INTNGPPD EXPS  DFRD TAX  DFRD PENSN"},
    {115,
     "ACCTS PAY NOTES PAY EMPL COSTSINT & OTHRACRD PEN ETAX PAYBL DPST & ESC"},
    {116,
     "UNPFRM SERSUBSC OUTSINSTL SALESALE & LSB"},
    {117,
     "EQUTY MTHDDEPRECTN  LT CNTRCTSOTHR TMG D"},
    {118,
     "MEAS AT PVAMORTIZATN"},
    {119,
     "ISSU BONDSISSU COSTSAMRT DSC/PTYPE BONDSCNVSN BONDDET WARNTSRETIR BOND"},
    {121,
     "ISSUED    OUTSTNDINGLEGAL CAP RETIR STK BV/SHARE  CLASSIFIC "},
    {123,
     "PRIOR ADJ NET INC   CSH DIV   PROP DIV  LIQ DIV   STK DIV   APPROP RE "},
    {124,
     "COST MTHD PAR VL MTHRESTRC ACQOTHR CNTRA"},
    {126,
     "INCORPTN  BUS COMBINBNKRPTCY  "},
    {127,
     "FORMATION ADMN/RETIRP/L DSTRBN"},
    {128,
     "CSH V ACRLTIME SALE CMPL PROD DRNG PROD INSTL MTHDEQTY EARNGINTEREST  DIVIDENDS "
     "ROYALTIES RENT      DISPL A&L FRGN XCHNGUNUSL GAIN"},
    {129,
     "COGS      GNL & ADMNSELLING   FINANCIAL DEPR/AMORTR & D     FRGN XCHNGBAD DEBTS "
     "ROYALTIES RENT      COMPENSTN DISPL A/L UNSL LOSS PENS COSTS"},
    {130,
     "CURRENT   DEFERRED  INTRPD ALL"},
    {131,
     "DISC OPER XTRORD ITMDBT EXTNG "},
    {134,
     "DSCL NOTESACTG PLCY NMON TRANSINTRM F/S HIST CSTNGG/L CONTNGSEGMENTS  EMPL BNFTS"
     "ANL OF F/SDVL STG ENPRSNL F/S CMBND F/S TRNSL F/S "},
    {135,
     "DRCT MTLS DRCT LABR OVERHEAD  "},
    {142,
     "NPV       IRR       PAYBK PER ARR       "},
    {143,
     "ROI       RESID INC CNTL RV/CS"},
    {144,
     "REG/COR ANEOQ       PROB ANLYSVAR ANLYS GP ANLYS  DIF CST ANPROD PRICG"},
    {146,
     "FUND BAL  EST REVS  APPROPTNS ENCMBRNS  RSVD ENCUMREVENUES  EXPENDTRS "},
    {147,
     "GENL FUND SPCL REV FDBT SRV F CPTL PRO FENTRP FUNDINTL SRV FTRST/AGN FSPC ASMT F"
     "GFAAG     GLTDA     ENDOW FUNDRES/UNR FDPROP FUNDS"},
    {149,
     "LCL/ST GVTED INSTN  HOSPITALS OTHR ORGS "},
    {150,
     "RPTG BASISCMPN SERV SE NT EARNINTEREST  RENT/ROYL DIVIDENDS ALIMONY   CPTL G/L  "
     "MISC INC  "},
    {152,
     "CHARACTER RECOGNITN BS/HLD PER"},
    {153,
     "STND DEDCTINTEREST  TAXES     CONTRIBTNSMEDCL EXP CSLTY LOSSMISC DEDCT"},
    {155,
     "TX CMPTNS TX CREDITS"},
    {156,
     "CLMS REFNDASSMNTS   "},
    {158,
     "SECT 1231 ISSU STK  "},
    {159,
     "CONTRIBTNSDIV RECD  ORG EXPND NOL       DEPRECTN  "},
    {163,
     "COMPUTATNSCREDITS   "},
    {171,
     "CONT CAPTLCONT SERV "},
    {172,
     "AQD CNTRIBFROM PRTNRHLDG PERD ADJ BASIS "},
    {174,
     "DISTRB INCELECTIONS DEDCT LOSS"},
    {176,
     "SLS & XCHNGUAR PMNTSKEOGH PLNS"},
    {178,
     "CURNT DISTCMPLT LIQDDIST BASIS"},
    {179,
     "CHNG MEMBRMRGR PSHIPSALE PSHIPPMNT PRTNRPMNT SUCCS"},
};

// The first rows of the outline, code and description exactly.
struct Row { int row; int area; int subtopic; const char* code; const char* description; };
// The row number is absolute, while subtopic counts within the area and is 0 for the heading. The
// two must agree through the area's first row: sub-topic 4 of area 2 is row 5 + 4 = 9. Row 0 is a
// placeholder that belongs to no area.
inline const Row kFirstRows[] = {
    {0, 0, 0, "??????????", "?????????????????"},
    {1, 1, 0, "GENL STDS ", "General Standards & Conduct"},
    {2, 1, 1, "PRFC/INDEP", "Proficiency & Independence"},
    {3, 1, 2, "RULES COND", "Code of Professional Conduct"},
    {4, 1, 3, "MISC      ", "Miscellaneous"},
    {5, 2, 0, "CNTRL AUD ", "Control of the Audit"},
    {6, 2, 1, "PLAN/SUPER", "Planning & Supervision"},
    {7, 2, 2, "AUDIT RISK", "Audit risk & materiality"},
    {8, 2, 3, "ANAL PROC ", "Analytical procedures"},
    {9, 2, 4, "QUAL CNTRL", "Quality Control"},
    {10, 3, 0, "OTHER RESP", "Other Responsibilities"},
    {11, 3, 1, "CLNT ERROR", "Detecting & Reporting errors"},
    {12, 3, 2, "CLNT ILLEG", "Illegal Acts by clients"},
    {13, 3, 3, "RVW & CMPL", "Review & Compilations"},
    {14, 3, 4, "ATTEST    ", "Attestation engagements"},
    {15, 3, 5, "RESP MAS  ", "Management Advisory Services"},
    {16, 3, 6, "RESP TAX  ", "Responsibilities in Tax Practice"},
};

// The number is the index into the module tables, which starts at 1 because entry 0 is kept empty.
// Codes are padded with blanks to four characters, and the padding is part of the expected value.
struct Module { int number; const char* code; const char* name; };
inline const Module kModules[] = {
    {1, "RESP", "Professional Responsibilities"},
    {2, "IC  ", "Internal Control"},
    {3, "EVID", "Evidence"},
    {4, "REPT", "Reporting"},
    {5, "AUDS", "Audit Sampling"},
    {6, "EDP ", "Auditing EDP"},
    {7, "CONT", "Contracts"},
    {8, "SALE", "Sales"},
    {9, "CPAP", "Commercial Paper"},
    {10, "SECU", "Secured Transactions"},
    {11, "BANK", "Bankruptcy"},
    {12, "SURE", "Suretyship"},
    {13, "AGEN", "Agency"},
    {14, "PTJV", "Partnership & Joint Ventures"},
    {15, "CORP", "Corporations"},
    {16, "FEDE", "Federal Securities Acts"},
    {17, "ACLL", "Accountant`s Legal Liability"},
    {18, "REMP", "Regulation of Employment"},
    {19, "PROP", "Property"},
    {20, "INSU", "Insurance"},
    {21, "TRUS", "Trusts & Estates"},
    {22, "TREP", "Basic Theory and Financial Reporting"},
    {23, "INVY", "Inventory"},
    {24, "FA  ", "Fixed Assets"},
    {25, "CACL", "Monetary Current Assets & Liabilities"},
    {26, "PV  ", "Present Value"},
    {27, "DETX", "Deferred Taxes"},
    {28, "STK ", "Stockholders' Equity"},
    {29, "IVES", "Investments"},
    {30, "SCF ", "Statement of Cash Flows"},
    {31, "BCC ", "Business Combinations & Consolidations"},
    {32, "CPFC", "Changes Prices & Foreign Currency Translation"},
    {33, "MISC", "Miscellaneous"},
    {34, "COST", "Costing Systems"},
    {35, "PLAN", "Planning, Control & Analysis"},
    {36, "STAN", "Standards & Variances"},
    {37, "DECI", "Nonroutine Decisions"},
    {38, "GOV ", "Governmental"},
    {39, "NFP ", "Nonprofit"},
    {40, "ITAX", "Individual"},
    {41, "TPRO", "Transaction in Property"},
    {42, "PTAX", "Partnership"},
    {43, "CTAX", "Corporate"},
    {44, "GETX", "Gift and Estate"},
};

}  // namespace content_expected

namespace {

using namespace control;
namespace ex = content_expected;

// The expected heading of area k (1..182) and its concatenated sub-topic codes.
// PRC areas repeat the THY headings of the same local number, except local 28.
struct ExpectedArea { int firstRow; std::string code; std::string title; std::string subCodes; };

// Builds what the tables should hold for one area from the transcribed data alone, so the tables
// under test never supply their own expected values. k must lie in 1..182, since it is used as an
// index without a check.
ExpectedArea expectedArea(int k) {
  if (k <= 106) {
    // The array starts at 0 and the areas at 1. This relies on the entries standing in area order,
    // which ExpectedDataIsInAreaOrder checks.
    const ex::Area& a = ex::kAreas[k - 1];
    return {a.firstRow, a.code, a.title, a.subCodes};
  }
  // Takes the local number within PRC, adds the 30 areas before THY and subtracts 1 for the array
  // index. Area 107 is local 1 and reads index 30, which is area 31; area 182 reads index 105,
  // which is area 106.
  const ex::Area& thy = ex::kAreas[k - 106 + 30 - 1];
  // Only the code and title are shared with THY. The first row comes from the PRC list, where area
  // 107 is index 0, and the sub-topic codes stay empty until the search below finds some.
  ExpectedArea e{ex::kPrcFirstRows[k - 107], thy.code, thy.title, ""};
  // Area 134 is local 28; its THY counterpart, area 58, has a code ending in T instead of P. The
  // title is the same for both.
  if (k == 134) e.code = "OTHR FNL-P";
  for (const ex::Subs& s : ex::kPrcSubs) {
    if (s.area == k) e.subCodes = s.subCodes;
  }
  return e;
}

// expectedArea finds an entry by position and never looks at its area field. An entry out of place
// would therefore give wrong expectations for other areas, and this test points at the data
// instead of at the tables.
TEST(ContentTables, ExpectedDataIsInAreaOrder) {
  // Stops the test on a wrong size, because the loop below reads exactly 106 entries.
  ASSERT_EQ(std::size(ex::kAreas), 106u);
  for (int k = 1; k <= 106; ++k) EXPECT_EQ(ex::kAreas[k - 1].area, k);
}

// Walks all areas in order, comparing heading, sub-topic codes and extent with expectedArea. Since
// each area must also end just before the next one begins, the walk accounts for every outline row
// after the placeholder.
TEST(ContentTables, EveryAreaHeadingAndSubtopicCodeMatches) {
  // Entry 0 leads to the placeholder row, so area numbers can be used as indexes without
  // subtracting 1.
  EXPECT_EQ(areaFirstRow[0], 0);
  for (int k = 1; k <= kAreaCount; ++k) {
    SCOPED_TRACE("area " + std::to_string(k));
    const ExpectedArea e = expectedArea(k);
    // A length that is no multiple of 10 means a blank was lost in the transcription. Every later
    // code would then be cut at the wrong place, so the test stops here.
    ASSERT_EQ(e.subCodes.size() % 10, 0u);
    const int subCount = int(e.subCodes.size() / 10);
    // The checks below index the outline from the expected first row. If that row is already wrong
    // they would only add misleading failures, so this one ends the test.
    ASSERT_EQ(areaFirstRow[k], e.firstRow);
    EXPECT_STREQ(outline[e.firstRow].code, e.code.c_str());
    EXPECT_STREQ(outline[e.firstRow].description, e.title.c_str());
    // The last row is the heading plus the number of sub-topics: area 12 starts at 54, has 18
    // sub-topics and ends at 72. For an area without sub-topics it is the heading itself.
    EXPECT_EQ(areaLastRow(k), e.firstRow + subCount);
    for (int i = 1; i <= subCount; ++i) {
      // Sub-topics count from 1 and the string from 0. For i = 2 in area 2 the piece starts at 10
      // and is "AUDIT RISK".
      EXPECT_EQ(std::string(outline[e.firstRow + i].code), e.subCodes.substr((i - 1) * 10, 10))
          << "sub-topic " << i;
    }
    // Areas are contiguous: the next heading follows the last sub-topic.
    const int next = k < kAreaCount ? areaFirstRow[k + 1] : kOutlineRows;
    // For area 12 this is 54 + 18 + 1 = 73, the heading of area 13. The last area has no
    // successor, so the row count of the outline stands in: 786 + 0 + 1 = 787.
    EXPECT_EQ(next, e.firstRow + subCount + 1);
  }
}

// Elsewhere only the codes of sub-topics are compared throughout; these rows also fix the
// descriptions of sub-topics, which the transcribed area lists do not contain.
TEST(ContentTables, FirstRowsAreExact) {
  for (const ex::Row& r : ex::kFirstRows) {
    SCOPED_TRACE("row " + std::to_string(r.row));
    EXPECT_STREQ(outline[r.row].code, r.code);
    EXPECT_STREQ(outline[r.row].description, r.description);
    // Ties the absolute row to the area table, so a shift in either one shows. The placeholder has
    // no area and is left out.
    if (r.area > 0) {
      EXPECT_EQ(areaFirstRow[r.area] + r.subtopic, r.row);
    }
  }
  // Lookups with a bad area or sub-topic number return this row, so its text is what a caller
  // would show for them.
  EXPECT_STREQ(outline[0].code, "??????????");
  EXPECT_STREQ(outline[0].description, "?????????????????");
}

// Codes have a fixed width with blanks filling the end, while descriptions vary in length and
// carry no outer blanks. The loop starts at row 0, so the placeholder must follow the same rules.
TEST(ContentTables, CodesArePaddedAndDescriptionsFit) {
  for (int r = 0; r < kOutlineRows; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    // These two end the test on a null pointer, because measuring the string below would read
    // through it.
    ASSERT_NE(outline[r].code, nullptr);
    ASSERT_NE(outline[r].description, nullptr);
    EXPECT_EQ(std::strlen(outline[r].code), size_t(kOutlineCodeLength));
    const std::string_view d = outline[r].description;
    EXPECT_FALSE(d.empty());
    EXPECT_LE(d.size(), size_t(kMaxOutlineDescription));
    // An outer blank would be counted in the length of a title and would show inside the quotes on
    // the references row.
    EXPECT_NE(d.front(), ' ');
    EXPECT_NE(d.back(), ' ');
  }
}

// The references row shows the quoted area title from column 1 and the quoted
// sub-topic title ending at column 76: the two must not overlap.
TEST(ContentTables, AreaAndSubtopicTitlesShareTheReferenceRow) {
  for (int area = 1; area <= kAreaCount; ++area) {
    // The 2 is for the quotation marks. Area 1 has a title of 27 characters and takes 29 columns;
    // its second sub-topic has 28 and takes 30. Ending at column 76, that one starts at column 47,
    // clear of the area title.
    const size_t title = std::strlen(outline[areaFirstRow[area]].description) + 2;
    // Starts after the heading, so an area without sub-topics has nothing to compare.
    for (int row = areaFirstRow[area] + 1; row <= areaLastRow(area); ++row) {
      const size_t subtopic = std::strlen(outline[row].description) + 2;
      EXPECT_LE(title + subtopic, 76u) << "area " << area << " row " << row;
    }
  }
}

// A section is described three ways: by its areas, by its rows and by the offset from local to
// global area numbers. The test checks the literal values and then that they agree with each other
// and with the area table. The counts 13, 17, 76 and 76 add up to the 182 areas.
TEST(ContentTables, SectionsCoverTheirRowsAndAreas) {
  struct Case { const char* code; int firstArea, lastArea, offset, firstRow, lastRow, count; };
  const Case cases[] = {
      {"AUD", 1, 13, 0, 1, 82, 13},
      {"BLW", 14, 30, 13, 83, 179, 17},
      {"THY", 31, 106, 30, 180, 482, 76},
      {"PRC", 107, 182, 106, 483, 786, 76},
  };
  for (int s = 0; s < kSectionCount; ++s) {
    const Case& c = cases[s];
    SCOPED_TRACE(c.code);
    const SectionInfo& info = kSections[s];
    EXPECT_STREQ(info.code, c.code);
    EXPECT_EQ(info.firstArea, c.firstArea);
    EXPECT_EQ(info.lastArea, c.lastArea);
    EXPECT_EQ(info.areaOffset, c.offset);
    EXPECT_EQ(info.firstRow, c.firstRow);
    EXPECT_EQ(info.lastRow, c.lastRow);
    EXPECT_EQ(sectionAreaCount(s), c.count);
    // A local number plus the offset gives the area number, and local numbers start at 1. For BLW
    // the offset is 13, so its first area is 14.
    EXPECT_EQ(info.firstArea, 1 + info.areaOffset);
    // The section's row limits must be those of its first and last areas. Adding a sub-topic moves
    // the rows after it, so both tables have to change together.
    EXPECT_EQ(areaFirstRow[info.firstArea], info.firstRow);
    EXPECT_EQ(areaLastRow(info.lastArea), info.lastRow);
    // The code must lead back to the same index, since other tables, such as areaNameList, are
    // indexed by it.
    EXPECT_EQ(sectionIndexOf(c.code), s);
  }
  // Valid indexes are 0 to 3. An index just outside either end counts as a section without areas,
  // which also covers the -1 that sectionIndexOf returns for an unknown code.
  EXPECT_EQ(sectionAreaCount(-1), 0);
  EXPECT_EQ(sectionAreaCount(4), 0);
  // Area 182 is the single last row.
  EXPECT_EQ(areaFirstRow[182], 786);
  // No heading follows this area, so its end is fixed by the end of the outline.
  EXPECT_EQ(areaLastRow(182), 786);
}

// The match is exact: lower case, a shortened or lengthened code, and a blank on either side all
// give -1. Nothing is trimmed, unlike what the padded codes of areas and modules might suggest.
TEST(ContentTables, SectionIndexNeedsTheWholeCodeAsWritten) {
  for (const char* bad : {"", "aud", "AU", "AUDX", "AUD ", " PRC", "XYZ"}) {
    EXPECT_EQ(sectionIndexOf(bad), -1) << '"' << bad << '"';
  }
}

TEST(ContentTables, ModulesMatchCodesAndNames) {
  // Checked first because the tables are then indexed with the numbers of this list, 1 to 44.
  ASSERT_EQ(std::size(ex::kModules), size_t(kModuleCount));
  // Entry 0 is an empty string, not a null pointer, so it can be printed or compared like any
  // other.
  EXPECT_STREQ(moduleCode[0], "");
  EXPECT_STREQ(moduleName[0], "");
  for (const ex::Module& m : ex::kModules) {
    SCOPED_TRACE("module " + std::to_string(m.number));
    EXPECT_STREQ(moduleCode[m.number], m.code);
    EXPECT_STREQ(moduleName[m.number], m.name);
    // The length includes the padding: "IC" is stored with two blanks to make four characters.
    EXPECT_EQ(std::strlen(moduleCode[m.number]), size_t(kModuleCodeLength));
    EXPECT_LE(std::strlen(moduleName[m.number]), size_t(kMaxModuleName));
  }
  // Module 17 carries a grave accent, module 28 a plain apostrophe.
  EXPECT_NE(std::string_view(moduleName[17]).find('\x60'), std::string_view::npos);
  // Checked both ways, so replacing the accent by an apostrophe, or adding one beside it, fails
  // here.
  EXPECT_EQ(std::string_view(moduleName[17]).find('\''), std::string_view::npos);
  EXPECT_NE(std::string_view(moduleName[28]).find('\''), std::string_view::npos);
}

// The checked lookups answer a bad number with something that can still be shown: modules give an
// empty string and areas give the placeholder row. Callers thus get a valid string or row for
// every number tried here.
TEST(ContentTables, LookupsKeepPaddingAndRejectBadNumbers) {
  EXPECT_STREQ(moduleCodeOf(2), "IC  ");
  EXPECT_STREQ(moduleCodeOf(6), "EDP ");
  EXPECT_STREQ(moduleNameOf(44), "Gift and Estate");
  // Zero, a negative number, the first number past the 44 modules and a large one.
  for (int m : {0, -1, 45, 255}) {
    EXPECT_STREQ(moduleCodeOf(m), "") << m;
    EXPECT_STREQ(moduleNameOf(m), "") << m;
  }
  // The THY and PRC areas with local number 28 differ only in the last letter of the code, so a
  // lookup that confused the two sections would be caught here.
  EXPECT_STREQ(areaCode(134), "OTHR FNL-P");
  EXPECT_STREQ(areaCode(58), "OTHR FNL-T");
  EXPECT_STREQ(areaCode(6), "CYCLES    ");
  EXPECT_STREQ(areaTitle(182), "Unrelated Business Income");
  for (int k : {0, -1, 183, 255}) {
    // Compares addresses, not text: the lookup must return a reference to the placeholder row
    // itself, not to a copy that reads the same.
    EXPECT_EQ(&areaHeading(k), &outline[0]) << k;
    EXPECT_EQ(&subtopicRow(k, 0), &outline[0]) << k;
  }
}

// The row is the area's first row plus the sub-topic number, accepted only while it stays within
// the area. Without that limit, sub-topic 7 of area 3 would give 10 + 7 = 17, the heading of area
// 4. Sub-topic -1 of area 2 would give row 4, which belongs to area 1, and 255 in area 1 would
// give row 256, inside area 43.
TEST(ContentTables, SubtopicRowsStayInsideTheirArea) {
  struct Case { int area, subtopic, row; };
  const Case cases[] = {
      {2, 1, 6},       // first sub-topic
      {3, 6, 16},      // last sub-topic of an area
      {3, 0, 10},      // sub-topic 0 is the heading: the area title repeats
      {3, 7, 0},       // past the area: placeholder, not the next heading
      {4, 1, 0},       // area without sub-topics
      {182, 0, 786},   // the single last row
      {182, 1, 0},     // past the end of the outline
      {12, 18, 72},
      {2, -1, 0},
      {1, 255, 0},
  };
  for (const Case& c : cases) {
    // Addresses are compared, so a different row that happens to have the same text does not pass.
    EXPECT_EQ(&subtopicRow(c.area, c.subtopic), &outline[c.row]) << c.area << "/" << c.subtopic;
  }
  EXPECT_STREQ(subtopicTitle(2, 1), "Planning & Supervision");
  // Sub-topic 0 stands for the area as a whole, so its title is the area title and not the
  // placeholder text.
  EXPECT_STREQ(subtopicTitle(3, 0), areaTitle(3));
}

// The name lists hold pointers into the content tables, arranged by section and local number. They
// have to be filled before anything reads them, which is why both fill calls come first.
TEST(ContentTables, NameListsReferToTitlesAndNames) {
  fillAreaNameLists();
  fillModuleNameList();
  for (int s = 0; s < kSectionCount; ++s) {
    const int count = sectionAreaCount(s);
    // Local numbers start at 1, so slot 0 of each section holds an empty string.
    EXPECT_STREQ(areaNameList[s][0], "");
    // The lists have the same number of slots for every section. AUD uses 1 to 13, and its
    // remaining slots must hold empty strings, so a reader that goes past the count meets no null
    // pointer.
    for (int i = 1; i <= kMaxLocalAreas; ++i) {
      if (i <= count) {
        // On character pointers this compares addresses: the list must refer to the outline's own
        // text. Local number plus section offset gives the area, for example 1 + 13 = 14 for the
        // first BLW area.
        EXPECT_EQ(areaNameList[s][i], outline[areaFirstRow[i + kSections[s].areaOffset]].description);
      } else {
        EXPECT_STREQ(areaNameList[s][i], "") << s << "/" << i;
      }
    }
  }
  EXPECT_STREQ(areaNameList[1][1], "The CPA & the Law");
  // The last slot of the last section: 76 + 106 = 182.
  EXPECT_STREQ(areaNameList[3][76], "Unrelated Business Income");
  // Again an address comparison. Modules belong to no section here, so the list uses the module
  // number directly.
  for (int m = 1; m <= kModuleCount; ++m) EXPECT_EQ(moduleNameList[m], moduleName[m]);
}

}  // namespace
