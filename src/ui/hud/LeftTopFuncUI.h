#pragma once

#include "ui/SubscribeBaseUI.h"

#include <string>

namespace landlux
{

class Label;

/// The stage panel: the stage's title and what it adds to every rent.
class LeftTopFuncUI : public SubscribeBaseUI
{
public:
    static inline Ref<LeftTopFuncUI> Instance;

    explicit LeftTopFuncUI(SceneObject& root);

    /// Also restarts the count of hops towards the next percentage point.
    void SetStage(const std::string& stageKey);

    /// In whole percent.
    void SetStageProfit(int profit);

private:
    Ref<Label> _stage;
    Ref<Label> _stageProfit;
};

} // namespace landlux
