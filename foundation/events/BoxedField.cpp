/*
 * Builds the error lines for BoxedField's template readers, which pass the types as type_info so
 * that this code need not be a template.
 */
#include "foundation/events/BoxedField.h"

#include "engine/core/Log.h"
#include "foundation/log/LogTool.h"

std::string BoxedField::TypeName(const std::type_info& type) {
    // An empty std::any reports its type as void.
    if (type == typeid(void)) return "nothing";
    // Named by hand, since the library's own name for std::string is a long template
    // instantiation.
    if (type == typeid(std::string)) return "std::string";
    return LogTool::TypeName(type);
}

void BoxedField::ReportMissing(std::string_view where, std::string_view noun, std::size_t index,
                               std::size_t count) {
    lf::Debug::LogError(std::string(where) + ": " + std::string(noun) + " " + std::to_string(index) +
                        " is missing (" + std::to_string(count) + " given)");
}

void BoxedField::ReportWrongType(std::string_view where, std::string_view noun, std::size_t index,
                                 const std::type_info& held, const std::type_info& wanted) {
    lf::Debug::LogError(std::string(where) + ": " + std::string(noun) + " " + std::to_string(index) +
                        " holds " + TypeName(held) + ", read as " + TypeName(wanted));
}
