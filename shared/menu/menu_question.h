#pragma once

#include <optional>

#include "pc/input/key.h"
#include "pc/raster/image.h"
#include "shared/menu/menu_line.h"

namespace kv {

// One question of the menu line from showing the prompt to the answer.  Built anew for each
// question: everything it keeps (highlight image, positions) lasts as long as the question.
class MenuLine::Question {
public:
    Question(pc::Machine& machine, SharedState& state, const MenuHints& hints,
             const MenuQuestion& question);

    MenuAnswer run();

private:
    void show();
    std::optional<MenuAnswer> onKey(const pc::Key& key);
    std::optional<MenuAnswer> onMouse();

    void moveForward();
    void moveBack();
    void moveTo(ChoicePosition position);
    void toggleHighlight();
    void removeHighlight();
    void moveArrow(int row);
    void showHint();
    bool hintsShown() const;

    MenuAnswer chosen();
    std::uint8_t letterUnderHighlight();
    std::uint8_t shownAt(int row, int column) const;

    pc::Machine& machine_;
    SharedState& state_;
    const MenuHints& hints_;
    MenuQuestion question_;
    bool keyOnly_;
    bool panel_;
    bool mouse_;
    ChoiceRange range_;
    ChoicePosition at_;
    int arrowRow_ = kPanelFirstRow;
    pc::Image highlight_;
    bool highlightShown_ = false;
    int lastMouseX_ = 0;
    int lastMouseY_ = 0;
};

}  // namespace kv
