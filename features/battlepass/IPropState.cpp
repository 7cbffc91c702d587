/*
 * Passes a reward cell's status on to the cell itself, its look when the state is made and its
 * reaction on each tap; a cell that is gone is skipped.
 */
#include "features/battlepass/IPropState.h"

#include <memory>

#include "features/battlepass/uiPropNormalItem.h"

IPropState::IPropState(uiPropNormalItem* cell) : commonProp(cell) {}

// Begin runs here and not in the base constructor, where the virtual StateBegin would still be the
// empty one of IPropState.
LockedState::LockedState(uiPropNormalItem* cell) : IPropState(cell) {
    Begin();
}
CanNotGetState::CanNotGetState(uiPropNormalItem* cell) : IPropState(cell) {
    Begin();
}
CanGetState::CanGetState(uiPropNormalItem* cell) : IPropState(cell) {
    Begin();
}
AlreadyGetState::AlreadyGetState(uiPropNormalItem* cell) : IPropState(cell) {
    Begin();
}

void LockedState::StateBegin() {
    if (uiPropNormalItem* cell = commonProp.Get()) cell->PropLocked();
}

void LockedState::OnPropClick() {
    if (uiPropNormalItem* cell = commonProp.Get()) cell->LockedClick();
}

void CanNotGetState::StateBegin() {
    if (uiPropNormalItem* cell = commonProp.Get()) cell->PropCanNotGet();
}

void CanNotGetState::OnPropClick() {
    if (uiPropNormalItem* cell = commonProp.Get()) cell->CanNotGetClick();
}

void CanGetState::StateBegin() {
    if (uiPropNormalItem* cell = commonProp.Get()) cell->PropCanGet();
}

void CanGetState::OnPropClick() {
    uiPropNormalItem* cell = commonProp.Get();
    if (!cell) return;
    // The reward is claimed first. Making the AlreadyGetState then calls PropAlreadyGet, so the
    // claimed look is set before SetState receives the new state.
    cell->GetPrizeClick();
    // The cell is replaced by its claimed look: this state object ends here.
    cell->SetState(std::make_unique<AlreadyGetState>(cell));
}

void AlreadyGetState::StateBegin() {
    if (uiPropNormalItem* cell = commonProp.Get()) cell->PropAlreadyGet();
}

void AlreadyGetState::OnPropClick() {
    if (uiPropNormalItem* cell = commonProp.Get()) cell->NormalClick();
}
