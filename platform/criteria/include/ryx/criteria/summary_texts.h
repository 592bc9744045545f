// Every word of the report headings, in one place. The values are the English texts; a host
// that reports in another language fills in its own. In a pattern, {name} stands for a value.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace ryx::criteria {

struct SummaryTexts {
    // Lists: "A, B and C"; numbers: "1,204".
    std::string listSeparator = ", ";
    std::string lastSeparator = " and ";
    std::string thousandsSeparator = ",";

    // Policy statuses. The statuses' names are the list's own; they are joined by
    // listSeparator alone ("In - Force, Fully PaidUp").
    std::string allPolicies = "All policies";
    std::string policies = "Policies: {list}";

    // Agencies.
    std::string allAgencies = "All agencies";
    std::string tableAgencies = "Agencies in the table";
    std::string onlyOtherAgencies = "Agencies not in the table";
    std::string agencies = "Agencies: {list}";
    std::string otherAgencies = "agencies not in the table";  // the last item of {list}
    std::string moreAgencies = "{count} more";                // an item of {list}
    std::string emptyCode = "(no code)";

    // Dates.
    std::string anyDate = "Any date";
    std::string period = "{start} to {end}";
    std::string periodFrom = "From {start}";
    std::string periodUpTo = "Up to {end}";
    std::string date = "{day} {month} {year}";
    std::array<std::string, 12> months = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};

    // Ranges: {Items} and {items} are the item words below, capitalised or not.
    std::string range = "{Items} {start} to {end}";
    std::string rangeFrom = "{Items} from {start}";
    std::string rangeUpTo = "{Items} up to {end}";
    std::string rangeAll = "All {items}";
    struct RangeWords {
        std::string itemWord;  // the control type's, as the range selector's catalogue has it
        std::string Items;
        std::string items;
    };
    std::vector<RangeWords> rangeWords = {
        {"Policies", "Policy numbers", "policy numbers"},
        {"Clients", "Clients", "clients"},
        {"Persons", "Persons", "persons"},
        {"Families", "Family codes", "family codes"},
        {"Branches", "Branches", "branches"},
        {"Locations", "Locations", "locations"},
        {"PinCodes", "Pin codes", "pin codes"},
        {"Plans", "Plans", "plans"},
        {"Proposals", "Proposal numbers", "proposal numbers"},
        {"Department", "Departments", "departments"},
        {"Bank Branch", "Bank branches", "bank branches"},
        {"Account No.", "Account numbers", "account numbers"},
        {"Company Name", "Company names", "company names"},
        {"Application No.", "Application numbers", "application numbers"},
        {"Certificate No.", "Certificate numbers", "certificate numbers"},
        {"Receipt No.", "Receipt numbers", "receipt numbers"},
    };
    RangeWords otherItems = {"", "Items", "items"};  // a control type with no words above
};

}  // namespace ryx::criteria
