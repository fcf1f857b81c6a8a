// What the classification service made of this install, as stored under "UserType": flagged (no
// ads, no rating prompt), the service's second flag, or neither. Nothing stored reads as 0.
#pragma once

enum class UserType { isDog = 1, isTeu = 2, isOther = 3 };
