#pragma once

namespace landlux
{

/// A block of two material slots, 2 wide and 2 high, standing on the origin.
constexpr const char* BLOCK_MODEL = R"({ "occlusionHeight": 0, "solids": [
  { "box": [2, 1, 2] },
  { "box": [2, 1, 2], "at": [0, 1, 0], "slot": 1 }
] })";

/// Its top is at height 0, and it ends at x = 5.
constexpr const char* FLOOR_MODEL = R"({ "occlusionHeight": 0, "solids": [
  { "box": [10, 1, 10], "at": [0, -1, 0], "color": "#C0C0C0" }
] })";

/// A lit model with its shadow, particles, a label in the world, and every kind of widget. The sun throws a shadow
/// twice as long as a thing is high, along x.
constexpr const char* SHOWROOM = R"({ "name": "Showroom", "children": [
  { "name": "Camera", "position": [0, 7, -17], "rotation": [16, 0, 0], "Camera": {},
    "Environment": { "sunDirection": [2, -1, 0], "skyTop": "#0000FF", "skyHorizon": "#C0E0FF" } },
  { "name": "Floor", "MeshRenderer": { "model": "Floor.model" } },
  { "name": "Block", "position": [2, 0, 0],
    "MeshRenderer": { "model": "Block.model", "materials": ["Red.mat", "Lamp.mat"], "shadowHeight": 0 } },
  { "name": "Neighbour", "position": [0, 0, 1.5], "MeshRenderer": { "model": "Block.model", "shadowHeight": 0 } },
  { "name": "Sign", "position": [-2, 3.2, 0], "Label": { "text": "In the world", "size": 0.7, "color": "#000000" } },
  { "name": "Sparks", "position": [-3, 1, -2], "ParticleSystem": {
    "sprite": "Textures/Effects/Star.png", "count": 5, "radius": 1, "size": 0.8, "lifetime": 99,
    "colors": ["#FF00FF"], "playOnCreate": true } },
  { "name": "Canvas", "Canvas": {}, "children": [
    { "name": "Veil", "position": [700, 400], "RectTransform": { "size": [300, 150] }, "Image": { "color": "#00000080" } },
    { "name": "Card", "style": "Card", "position": [-700, 0], "RectTransform": { "size": [480, 1000] }, "children": [
      { "name": "Text", "style": "Body", "position": [0, 400], "RectTransform": { "size": [420, 140] },
        "Label": { "text": "Rich：<#FFC53D>gold</color>, <size=44>large</size>, <sprite=\"TMPIcons\" index=0> and wrapped" } },
      { "name": "Picture", "style": "Picture", "position": [0, 200], "Image": { "sprite": "Textures/UI/Cities/3.png" } },
      { "name": "Bar", "position": [0, 40], "RectTransform": { "size": [400, 30] },
        "Image": { "color": "#00FF00", "fill": 0.5 } },
      { "name": "Button", "style": "PrimaryButton", "position": [0, -50],
        "children": [{ "name": "Text", "Label": { "text": "Button" } }] },
      { "name": "Toggle", "style": "CheckToggle", "position": [0, -160], "RectTransform": { "size": [420, 88] },
        "Toggle": { "isOn": true }, "children": [{ "name": "Label", "Label": { "text": "Toggle" } }] },
      { "name": "Group", "position": [0, -270], "RectTransform": { "size": [440, 88] }, "ToggleGroup": {},
        "ListLayout": { "direction": "horizontal" }, "children": [
          { "name": "One", "style": "ChipToggle", "Toggle": { "isOn": true } },
          { "name": "Two", "style": "ChipToggle" } ] },
      { "name": "Slider", "style": "Slider", "position": [0, -390], "RectTransform": { "size": [420, 88] },
        "Slider": { "value": 0.6 } } ] },
    { "name": "Grid", "style": ["VerticalScrollView", "Well"], "position": [740, 120],
      "RectTransform": { "size": [360, 250] }, "children": [{ "name": "Viewport", "children": [
        { "name": "Content", "ListLayout": null, "GridLayout": { "cell": [150, 150], "spacing": 10 }, "children": [
          { "name": "A", "style": "Star" }, { "name": "B", "style": "Star" }, { "name": "C", "style": "Star" },
          { "name": "D", "RectTransform": { "size": [150, 150] }, "Image": { "color": "#00FFFF" } } ] } ] }] },
    { "name": "Reel", "style": ["HorizontalScrollView", "Well"], "position": [740, -380], "ScrollSnap": {},
      "RectTransform": { "size": [360, 200] }, "children": [{ "name": "Viewport", "children": [
        { "name": "Content", "children": [
          { "name": "A", "style": "Tile", "RectTransform": { "size": [240, 150] } },
          { "name": "B", "style": "Tile", "RectTransform": { "size": [240, 150] } } ] } ] }] },
    { "name": "Hit", "position": [0, 400], "ParticleSystem": {
      "sprite": "Textures/Effects/Star.png", "size": 120, "lifetime": 99, "colors": ["#FFFF00"], "playOnCreate": true } }
  ] }
] })";

} // namespace landlux
