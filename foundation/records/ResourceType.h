#pragma once

// The two currencies.
enum class ResourceType { None = 0, Gold = 1, Diamond = 2 };
