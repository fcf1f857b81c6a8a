// The Facebook back-end: only makes sure the Facebook SDK has started.
#pragma once

#include "services/AnalyticsAbstract.h"

class FBAnalytics : public AnalyticsAbstract {
public:
    void Init() override;
};
