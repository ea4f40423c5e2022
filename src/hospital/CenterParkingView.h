#pragma once
// The main camera glides to the scene's centre parking place, where the award car stops, and
// once there goes back to the player's view. Nothing happens without the scene or its camera.
void LookAtCenterParkingPlace();
