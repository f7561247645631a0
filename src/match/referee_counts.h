// Referee counts: a referee's pin press linking him to a pin, a hold or a downed slot.
#pragma once

void RefereeChecks(int r);
