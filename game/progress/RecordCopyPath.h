#pragma once
// Where the second record copy lives: <data>/<directoryName>/<saveFileName>.bin.
#include <string>
#include <string_view>

std::string RecordCopyFolder(const std::string& directoryName);
std::string RecordCopyPath(const std::string& directoryName, const std::string& saveFileName);
// Why `name` cannot be one part of the copy's path (empty when it can): content names one
// folder and one file inside the data folder, nothing above or beside it.
std::string PathPartProblem(std::string_view field, std::string_view name);
