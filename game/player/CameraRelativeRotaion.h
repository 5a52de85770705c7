#pragma once
// A marker component without behaviour; scene content may carry it.
#include "engine/core/Component.h"

class CameraRelativeRotaion : public engine::Component {};
