#pragma once
// The timed treasure chest on the main screen's "btn_timeturesure".

#include "engine/scene/Component.h"

class TimeTuresure final : public engine::Component {};
