// The result panel and the winner's victory quote, drawn once the match is over.
#pragma once

void MatchOverPanel();
