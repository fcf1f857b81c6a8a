#include "game/playfield/DeadLineCheck.h"

#include "engine/physics/Collider2D.h"
#include "game/data/LayerManager.h"
#include "game/modes/UIGame.h"
#include "game/playfield/NewAddBall.h"
#include "game/playfield/NewAddCoin.h"
#include "game/playfield/NewBrick.h"
#include "game/playfield/NewColumnLaser.h"
#include "game/playfield/NewCrossLaser.h"
#include "game/playfield/NewDoubleLife.h"
#include "game/playfield/NewFaker.h"
#include "game/playfield/NewIronBrick.h"
#include "game/playfield/NewRowlaser.h"
#include "game/ui/UIControl.h"

NewBrick* DeadLineCheck::RemoveItemOrFindBrick(engine::Collider2D* other) {
    if (!other) return nullptr;
    engine::GameObject* object = other->gameObject();
    const LayerManager* layers = LayerManager::Instance();
    if (object->layer() != layers->LayerBrick && object->layer() != layers->LayerProperty) return nullptr;
    if (auto* item = object->GetComponentInParent<NewAddBall>()) {
        item->AddBallDead();
    } else if (auto* coin = object->GetComponentInParent<NewAddCoin>()) {
        coin->AddCoinDead();
    } else if (auto* doubleLife = object->GetComponentInParent<NewDoubleLife>()) {
        doubleLife->DoubleLifeDead();
    } else if (auto* faker = object->GetComponentInParent<NewFaker>()) {
        faker->FakerDead();
    } else if (auto* rowLaser = object->GetComponentInParent<NewRowlaser>()) {
        rowLaser->RowLaserDead();
    } else if (auto* columnLaser = object->GetComponentInParent<NewColumnLaser>()) {
        columnLaser->ColumnLaserDead();
    } else if (auto* crossLaser = object->GetComponentInParent<NewCrossLaser>()) {
        crossLaser->CrossLaserDead();
    } else if (!object->GetComponentInParent<NewIronBrick>()) {
        return object->GetComponentInParent<NewBrick>();
    }
    return nullptr;
}

void DeadLineCheck::OnTriggerEnter2D(engine::Collider2D* other) {
    NewBrick* brick = RemoveItemOrFindBrick(other);
    if (!brick) return;
    UIControl* ui = UIControl::gUIControl;
    if (ui && ui->uiGame) ui->uiGame->GameOver(brick->mRow);
}
