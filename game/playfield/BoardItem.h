// What every cell object of a board shares, the numbered bricks, the iron block and the items: it is
// made from its template with the board's kind, stands in one cell (100 units on the endless board,
// 80 on the levels), knows a ball when one touches it, and clears its cell when it goes.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/TemplatePool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

class FieldBoard;
class FieldHost;
class FieldScreen;

class BoardItem : public engine::Component {
public:
    // The endless board's kind; every other kind is a level shape number (80-unit cells).
    static constexpr int ENDLESS_TYPE = 1000;
    static constexpr float ENDLESS_CELL = 100;
    static constexpr float LEVEL_CELL = 80;

    int mRow = 0;
    int mColumn = 0;
    int mType = ENDLESS_TYPE;

    // The grid has moved this object into a dead line that reports to `screen` (none when that
    // screen is not there): an item leaves without effect, a brick ends the game; anything else
    // stays.
    virtual void ReachDeadLine(FieldScreen* /*screen*/) {}

    // Leaves at the end of the frame: kept by the pool it was taken from, else destroyed.
    void Discard();
    // Taken again from a pool: back to the pose and the fields the template gives.
    void OnReuse() override;

protected:
    // A new Item from the template at templatePath, of the given kind, taken from pool when one is
    // given (its path must then be a string literal); none when the template is missing or makes no
    // Item (logged as "no <what> template <path>", and whatever it made destroyed).
    template <class Item>
    static Item* CreateFromTemplate(std::string_view templatePath, int type, std::string_view what,
                                    engine::TemplatePool* pool = nullptr);

    float CellSize() const { return mType == ENDLESS_TYPE ? ENDLESS_CELL : LEVEL_CELL; }
    // Moves the object under parent into the cell (row, column), at unit scale; returns the cell size.
    float PlaceInCell(engine::Transform* parent, int row, int column);

    static bool IsBall(const engine::GameObject* object);
    static bool IsBall(const engine::Collider2D* other);
    // The host, board and screen of the mode being played, if any.
    static FieldHost* Host();
    static FieldBoard* ActiveBoard();
    static FieldScreen* ActiveScreen();
    // Marks its cell empty on the active board and discards it; nothing when it is already gone. (A
    // numbered brick clears its value too and goes its own way.)
    void LeaveBoard();

private:
    // The pool it came from (its board's, which outlives the board's cell objects) and its template.
    engine::TemplatePool* mPool = nullptr;
    std::string_view mTemplatePath;
};

template <class Item>
Item* BoardItem::CreateFromTemplate(std::string_view templatePath, int type, std::string_view what,
                                    engine::TemplatePool* pool) {
    engine::GameObject* object = pool ? pool->Take(templatePath) : engine::Instantiate(std::string(templatePath));
    Item* item = object ? object->GetComponent<Item>() : nullptr;
    if (!item) {
        engine::Debug::LogError("no " + std::string(what) + " template " + std::string(templatePath));
        if (object) engine::Destroy(object);
        return nullptr;
    }
    item->mType = type;
    item->mPool = pool;
    item->mTemplatePath = pool ? templatePath : std::string_view{};
    return item;
}
