// The game's shared enumerations. Only GameMode is read by the game; the others are kept because
// stored data and tools know them by these values.
#pragma once

enum class GameMode { normal = 0, daily = 1, rotate = 2 };
enum class BlockType { board = 0, container = 1 };
enum class BlockState { unFilled = 0, halfFilled = 1, isFilled = 2 };
enum class LevelState { isLock = 0, unLock = 1, isFinish = 2 };
enum class ScrollType { vertical = 0, horizontal = 1, both = 2 };
enum class DeviceType { phone = 0, editor = 1 };
