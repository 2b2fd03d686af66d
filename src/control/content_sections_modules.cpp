// The four examination sections and the 44 textbook modules, with the checked
// lookups into the content tables and the name lists of the pick lists.
#include "control/content_tables.h"

namespace control {

// Constant tables that turn section, area and module numbers into codes and names. The four
// sections divide areas 1 to 182 and outline rows 1 to 786 without gaps, so a change to one
// section's end must move the next one's start as well. Each areaOffset is firstArea minus 1, so
// local area 5 of THY is global area 30 + 5 = 35.
const SectionInfo kSections[kSectionCount] = {
    {"AUD", 1, 13, 0, 1, 82},
    {"BLW", 14, 30, 13, 83, 179},
    {"THY", 31, 106, 30, 180, 482},
    {"PRC", 107, 182, 106, 483, 786},
};

// The position in the list is the module number, so a string dropped from the middle would shift
// every later module. One string too few still compiles and leaves a null pointer at the end.
const char* const moduleCode[kModuleCount + 1] = {
    "",
    "RESP",  // 1
    "IC  ",  // 2
    "EVID",  // 3
    "REPT",  // 4
    "AUDS",  // 5
    "EDP ",  // 6
    "CONT",  // 7
    "SALE",  // 8
    "CPAP",  // 9
    "SECU",  // 10
    "BANK",  // 11
    "SURE",  // 12
    "AGEN",  // 13
    "PTJV",  // 14
    "CORP",  // 15
    "FEDE",  // 16
    "ACLL",  // 17
    "REMP",  // 18
    "PROP",  // 19
    "INSU",  // 20
    "TRUS",  // 21
    "TREP",  // 22
    "INVY",  // 23
    "FA  ",  // 24
    "CACL",  // 25
    "PV  ",  // 26
    "DETX",  // 27
    "STK ",  // 28
    "IVES",  // 29
    "SCF ",  // 30
    "BCC ",  // 31
    "CPFC",  // 32
    "MISC",  // 33
    "COST",  // 34
    "PLAN",  // 35
    "STAN",  // 36
    "DECI",  // 37
    "GOV ",  // 38
    "NFP ",  // 39
    "ITAX",  // 40
    "TPRO",  // 41
    "PTAX",  // 42
    "CTAX",  // 43
    "GETX",  // 44
};

// Runs parallel to moduleCode: the same index must mean the same module in both. The longest name,
// module 32, has exactly the 45 characters that kMaxModuleName allows, so a longer one needs that
// limit raised.
const char* const moduleName[kModuleCount + 1] = {
    "",
    "Professional Responsibilities",  // 1
    "Internal Control",  // 2
    "Evidence",  // 3
    "Reporting",  // 4
    "Audit Sampling",  // 5
    "Auditing EDP",  // 6
    "Contracts",  // 7
    "Sales",  // 8
    "Commercial Paper",  // 9
    "Secured Transactions",  // 10
    "Bankruptcy",  // 11
    "Suretyship",  // 12
    "Agency",  // 13
    "Partnership & Joint Ventures",  // 14
    "Corporations",  // 15
    "Federal Securities Acts",  // 16
    "Accountant`s Legal Liability",  // 17
    "Regulation of Employment",  // 18
    "Property",  // 19
    "Insurance",  // 20
    "Trusts & Estates",  // 21
    "Basic Theory and Financial Reporting",  // 22
    "Inventory",  // 23
    "Fixed Assets",  // 24
    "Monetary Current Assets & Liabilities",  // 25
    "Present Value",  // 26
    "Deferred Taxes",  // 27
    "Stockholders' Equity",  // 28
    "Investments",  // 29
    "Statement of Cash Flows",  // 30
    "Business Combinations & Consolidations",  // 31
    "Changes Prices & Foreign Currency Translation",  // 32
    "Miscellaneous",  // 33
    "Costing Systems",  // 34
    "Planning, Control & Analysis",  // 35
    "Standards & Variances",  // 36
    "Nonroutine Decisions",  // 37
    "Governmental",  // 38
    "Nonprofit",  // 39
    "Individual",  // 40
    "Transaction in Property",  // 41
    "Partnership",  // 42
    "Corporate",  // 43
    "Gift and Estate",  // 44
};

}  // namespace control
