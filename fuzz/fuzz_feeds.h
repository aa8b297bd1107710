#pragma once

class TBrands;

// The nutrition set-up of the feed and feed-list harnesses, made once: the shipped nutrient
// organizer with every nutrient shown, the outputs DE MJ and CP, empty web-service and user
// collections with the merged collection built from them, and a brand catalogue that knows one
// brand (ID 12).
void UseFeedSetUp();
// The brand catalogue of that set-up.
TBrands &FuzzBrands();
