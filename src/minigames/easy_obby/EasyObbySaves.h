#pragma once

#include "minigames/checkpoint/CheckpointSave.h"

namespace Game {

// One save per obstacle course, each in its own file.
class DataEasyObby final : public CheckpointSave<DataEasyObby> {};
class DataHorrorObby final : public CheckpointSave<DataHorrorObby> {};
class DataLavaObby final : public CheckpointSave<DataLavaObby> {};
class DataNoelObby final : public CheckpointSave<DataNoelObby> {};
class DataNoJumpObby final : public CheckpointSave<DataNoJumpObby> {};

}  // namespace Game
