// The section "Store": the store transactions already granted (entry "Transactions", id -> "True"),
// written after the farm store so that a reader that does not know it skips it.
#include "profile/SaveData.h"

#include <algorithm>

void SaveData::SaveTransactionGranted(const std::string& transactionId) {
    if (!IsTransactionGranted(transactionId)) State().grantedTransactions.push_back(transactionId);
}

bool SaveData::IsTransactionGranted(const std::string& transactionId) {
    const auto& ids = State().grantedTransactions;
    return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

void SaveData::LoadStore(const Entries& dict) {
    if (const Fields* ids = dict.Find("Transactions"))
        for (const auto& [id, value] : *ids)
            if (!id.empty()) SaveTransactionGranted(id);
}

void SaveData::WriteStore(Sections& saveData) {
    if (State().grantedTransactions.empty()) return;
    Fields& ids = saveData["Store"]["Transactions"];
    for (const std::string& id : State().grantedTransactions)
        ids.Set(id, "True");
}
