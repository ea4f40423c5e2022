#pragma once
// Languages are numbered as the platform numbers them (the save record keeps the number).
// 10 English, 22 Japanese, 23 Korean, 40 ChineseSimplified and 41 ChineseTraditional are the game's
// languages; 6 (Chinese) comes only from the device; 42 (Unknown) is "none chosen yet", and, as the
// language of a text lookup, the current language.

#include "engine/platform/SystemLanguage.h"

using LanguageId = engine::SystemLanguage;
