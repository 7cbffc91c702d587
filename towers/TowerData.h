#pragma once

// The configuration asset of one tower id ("T" + class digit + two digits). Declared here so that records
// can name it; its fields and rules come with the towers.
class TowerData {};
