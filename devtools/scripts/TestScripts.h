#pragma once
// The developers' test-scene components (GameCheet, TestController, Test_Complete,
// HTTPTest, JsonTest, TestSort, TreeSetter, TestSceneController, TestMission, HideUI, MurkhollowTextTest,
// TestCircle, TestFlatGrid, DistanceTest, TestTween, PositionTest, FontTest, TestGrid_01,
// Test_FrameCheck, DeleteTreeCalculator, Test_Atals, Test_GetSprite, SpineTest), registered by
// name for the test scenes. Each does nothing on any server but the development server.
void RegisterTestScriptTypes();
