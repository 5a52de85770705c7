/*
 * Every holder's Awake overwrites the one static reference, which ChatBUbble::Create reads, so a
 * holder must be awake before the first bubble.
 */
#include "game/mission/Gameassets.h"

#include "engine/core/Reflection.h"

engine::Ref<Gameassets> Gameassets::gameassets;

void Gameassets::Awake() { gameassets = engine::Ref<Gameassets>(this); }

void Gameassets::Reflect(engine::TypeBuilder<Gameassets>& t) {
    t.Field("pfBubbleChat", &Gameassets::pfBubbleChat, engine::Need::Required);
}

COURIER_TYPE(Gameassets)
