/// \file
/// Every word of the report headings, in one place. The values are the English texts; a host
/// that reports in another language fills in its own. In a pattern, {name} stands for a value.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace ryx::criteria {

/// The words and patterns of the report headings.
struct SummaryTexts {
    /// \name Lists and numbers
    /// Lists: "A, B and C"; numbers: "1,204".
    ///@{
    std::string listSeparator = ", ";      ///< between two items of a list
    std::string lastSeparator = " and ";   ///< before the last item of a list
    std::string thousandsSeparator = ",";  ///< between groups of three digits
    ///@}

    /// \name Policy statuses
    /// Policy statuses. The statuses' names are the list's own; they are joined by
    /// listSeparator alone ("In - Force, Fully PaidUp").
    ///@{
    std::string allPolicies = "All policies";   ///< every status
    std::string policies = "Policies: {list}";  ///< the statuses picked
    ///@}

    /// \name Agencies
    ///@{
    std::string allAgencies = "All agencies";                     ///< every agency, the others too
    std::string tableAgencies = "Agencies in the table";          ///< the agencies of the table
    std::string onlyOtherAgencies = "Agencies not in the table";  ///< "*   Others" picked alone
    std::string agencies = "Agencies: {list}";                    ///< the codes picked
    std::string otherAgencies = "agencies not in the table";      ///< the last item of {list}
    std::string moreAgencies = "{count} more";                    ///< an item of {list}
    /// Most agencies picked: the codes of those not picked, the others picked too or not.
    ///@{
    std::string allAgenciesExcept = "All agencies except {list}";
    std::string tableAgenciesExcept = "Agencies in the table except {list}";
    ///@}
    std::string emptyCode = "(no code)";  ///< an item of {list}: an agency with an empty code
    ///@}

    /// \name Dates
    ///@{
    std::string anyDate = "Any date";           ///< both dates blank
    std::string period = "{start} to {end}";    ///< both dates given
    std::string periodFrom = "From {start}";    ///< the end date blank
    std::string periodUpTo = "Up to {end}";     ///< the start date blank
    std::string date = "{day} {month} {year}";  ///< one date; {month} is one of months
    /// The names of the months, January first.
    std::array<std::string, 12> months = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
    ///@}

    /// \name Ranges
    /// Ranges: {Items} and {items} are the item words below, capitalised or not.
    ///@{
    std::string range = "{Items} {start} to {end}";  ///< both ends given
    std::string rangeFrom = "{Items} from {start}";  ///< the end open
    std::string rangeUpTo = "{Items} up to {end}";   ///< the start open
    std::string rangeAll = "All {items}";            ///< both ends open
    /// The item words of one control type.
    struct RangeWords {
        std::string itemWord;  ///< the control type's, as the range selector's catalogue has it
        std::string Items;     ///< {Items}: the words at the start of a heading
        std::string items;     ///< {items}: the words within a heading
    };
    /// The item words of each control type of the range selector's catalogue.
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
    RangeWords otherItems = {"", "Items", "items"};  ///< a control type with no words above
    ///@}
};

}  // namespace ryx::criteria
