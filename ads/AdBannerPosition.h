// Where the banner stands on the screen.
#pragma once

enum class AdBannerPosition { Top = 0, Bottom = 1 };
