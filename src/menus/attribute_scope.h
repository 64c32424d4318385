// What the colour and format commands share: the one-cell / entire-row /
// entire-column question and the walk that changes the attributes of the
// chosen cells. The commands themselves are colour_command.cpp and
// format_command.cpp.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/ui.h"

namespace tg {

enum class AttributeScope { OneCell, EntireRow, EntireColumn };

// Asks `question` on row 1 until O, R or C is typed; nothing after Esc.
std::optional<AttributeScope> askAttributeScope(Ui& ui, const std::string& question);

// Gives every cell of the scope the attribute `change` makes of its old one
// and draws it. A row or column is the whole sheet's, not the used extent's,
// taken in increasing order.
void changeAttributes(Ui& ui, AttributeScope scope, const std::function<float(float)>& change);

}  // namespace tg
