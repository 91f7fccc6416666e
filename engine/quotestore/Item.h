#pragma once

// The item lives below the store and the documents, which both use it.
#include "engine/item/Item.h"
