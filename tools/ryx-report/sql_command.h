// ryx-report sql: the condition a criteria set states, with its bound parameters, as JSON.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "criteria_screen.h"
#include "ryx/criteria/sql_condition.h"

// "StatusCd" for a policy status control, "AgencyCd", "Commenced", "PolicyNo" for the others,
// unless `columns` names another column for the control's name.
std::string conditionJson(const CriteriaScreen& screen, ryx::criteria::Dialect dialect,
                          const std::map<std::string, std::string>& columns);

// A parameter as the runner prints it: {"type": "text", "value": "I"}, "number", "date".
nlohmann::json parameterJson(const ryx::criteria::Parameter& p);

// "PolicyStatus1=p.StatusCd,DateRange1=p.Commenced" as control names and columns; a
// ryx::InvalidValueError naming a pair without "=".
std::map<std::string, std::string> columnMap(const std::string& text);
