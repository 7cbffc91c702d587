// The section "ShopSpSell": the cells of the shop's special sale.
#include "profile/SaveData.h"

#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"
#include "profile/ProfileText.h"
#include "profile/sections/SectionFields.h"

using lf::Debug;
using lf::TextFormat;

// Replaces the whole sale. Sold marks of the previous cells are lost; each new cell brings its own
// isSelled.
void SaveData::SaveSpRandom(const std::vector<OutletIfo>& outLets) {
    LoadSaveData();
    if (SpSellDict)
        SpSellDict->Clear();
    else
        SpSellDict.emplace();
    // The key is topStr plus the index in outLets, and the other methods rebuild the same key to
    // find a cell.
    for (size_t i = 0; i < outLets.size(); ++i)
        SpSellDict->Set(topStr + std::to_string(i), outLets[i]);
}

void SaveData::SaveSpBuy(int index) {
    LoadSaveData();
    // Stays null when there is no sale or no cell at that index; the call then logs an error and
    // changes nothing.
    OutletIfo* cell = SpSellDict ? SpSellDict->Find(topStr + std::to_string(index)) : nullptr;
    if (!cell) {
        Debug::LogError("物品保存错误，请检查");
        return;
    }
    // Writes through the pointer into the stored cell, so WriteSpSell picks the mark up.
    cell->isSelled = true;
}

bool SaveData::GetSpSellState(int index) {
    LoadSaveData();
    const OutletIfo* cell = SpSellDict ? SpSellDict->Find(topStr + std::to_string(index)) : nullptr;
    // An index without a cell reads as not sold.
    return cell && cell->isSelled;
}

std::optional<lf::OrderedDictionary<int, OutletIfo>> SaveData::GetAllSpSell() {
    LoadSaveData();
    // No table gives none, which differs from a sale without cells, which gives an empty table.
    if (!SpSellDict) return std::nullopt;
    lf::OrderedDictionary<int, OutletIfo> cells;
    for (const auto& [key, cell] : *SpSellDict) {
        // The position is the one character after the prefix.
        const char digit = key.size() > topStr.size() ? key[topStr.size()] : '\0';
        // A key that ends with the prefix yields '\0' and fails this test too; such a cell is
        // logged and left out.
        if (digit < '0' || digit > '9') {
            Debug::LogError(TextFormat::Format("特卖格子编号错误 {0}", key));
            continue;
        }
        // Subtracting '0' turns the character into its number: '3' gives 3.
        cells.Set(digit - '0', cell);
    }
    return cells;
}

void SaveData::LoadSpSell(const Entries& dict) {
    SpSellDict.emplace();
    // Cells are numbered by their order in the file, and the entry keys are used only in log
    // messages: the third entry gets position 2 whatever its name.
    int position = 0;
    for (const auto& [entryKey, fields] : dict) {
        OutletIfo cell;
        for (const auto& [key, text] : fields) {
            if (key == "CellId") {
                cell.cellId = text;
            } else if (key == "Value" || key == "Price") {
                std::optional<int> number = ProfileText::ParseInt(text);
                // A bad number is logged and stored as 0. The cell is kept and loadError stays
                // untouched, unlike in the count sections.
                if (!number) Debug::Log(TextFormat::Format("无效特卖物品 {0}:{1}:{2}", entryKey, key, text));
                (key == "Value" ? cell.value : cell.price) = number.value_or(0);
            } else if (key == "ResourceType") {
                std::optional<ResourceType> type =
                    SectionFields::ReadEnum<ResourceType>(text, "ShopSpSell", entryKey + "/" + key);
                if (!type) Debug::Log(TextFormat::Format("无效特卖物品 {0}:{1}:{2}", entryKey, key, text));
                // An unknown currency falls back to None instead of dropping the cell, so later
                // cells keep their positions.
                cell.ResourceType = type.value_or(ResourceType::None);
            } else if (key == "IsAdCell") {
                // Only the exact text "True" counts; "true" or "1" gives false.
                cell.isAdCell = text == "True";
            } else if (key == "IsSelled") {
                cell.isSelled = text == "True";
            }
        }
        SpSellDict->Set(topStr + std::to_string(position), std::move(cell));
        ++position;
    }
}

void SaveData::WriteSpSell(Sections& saveData) {
    // Without a table the section is not created at all.
    if (!SpSellDict) return;
    Entries& entries = saveData["ShopSpSell"];
    for (const auto& [key, cell] : *SpSellDict) {
        Fields& fields = entries[key];
        // A cell read without goods writes an empty item key.
        fields.Set("CellId", cell.cellId.value_or(std::string()));
        fields.Set("Value", ProfileText::Int(cell.value));
        fields.Set("ResourceType", ProfileText::Enum(cell.ResourceType));
        fields.Set("Price", ProfileText::Int(cell.price));
        fields.Set("IsAdCell", ProfileText::Bool(cell.isAdCell));
        fields.Set("IsSelled", ProfileText::Bool(cell.isSelled));
    }
}
