/*
 * Turns touch reports into a traced letter. OnCollisionOccur compares the touched object's
 * identity with the due one; a match extends the stroke's line and moves pointIndex on, or lets
 * CompleteStroke move pathIndex on. The due identity is then read afresh from both indices, so
 * they must name an existing point even after the last stroke. Each path's line must be set before
 * its first point is reached.
 */
#include "writing/CharacterFillScript.h"

#include "core/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "presentation/CharacterAnimationHandler.h"
#include "presentation/SoundManager.h"
#include "writing/GamePlayView.h"
#include "writing/UIManager.h"
#include "writing/WritingObjectHandler.h"
#include "writing/WritingSound.h"
#include "writing/WritingTutorial.h"

namespace {
constexpr float haloTime = 2;
} // namespace

void CharacterFillScript::OnEnable() {
    pathIndex = 0;
    pointIndex = 0;
    // Tracing disables each point it reaches, so a letter enabled again needs them all back.
    for (const NoOfPaths& path : paths)
        for (CircleCollider2D* point : path.pathPoints)
            point->SetEnabled(true);
    for (size_t stroke = 0; stroke < paths.size(); ++stroke)
        ShowStroke(stroke, false);
    ShowStroke(0, true);
    // Needs at least one stroke, and a first stroke with at least one point.
    nextcolliderinstanceId = paths[0].pathPoints[0]->gameObject->GetInstanceID();
}

void CharacterFillScript::ShowStroke(size_t stroke, bool shown) {
    for (CircleCollider2D* point : paths[stroke].pathPoints)
        point->gameObject->SetActive(shown);
}

void CharacterFillScript::AppendVertex(const NoOfPaths& path, const CircleCollider2D& point) const {
    const Vector3 vertex = point.transform().Position() + Vector3(0, 0, depthTRail) +
                           Vector3(point.offset.x, point.offset.y, 0);
    // The line grows before the vertex is written: with 3 vertices the count becomes 4 and index 3
    // is set.
    path.line->SetPositionCount(path.line->PositionCount() + 1);
    path.line->SetPosition(path.line->PositionCount() - 1, vertex);
}

// The point's contacts start afresh, so that a finger already on it, which
// touched it before it was due, makes it count at the next physics step.
void CharacterFillScript::MakeDue(CircleCollider2D& point) {
    point.SetEnabled(false);
    point.SetEnabled(true);
}

void CharacterFillScript::OnCollisionOccur(int colliderId) {
    ScoreManager& score = *ScoreManager::instance;
    // Any shown point starts the clock: the timed part begins at the first touch.
    if (!score.countingScore) score.StartTimer();
    // A point touched out of turn ends here, having at most started the clock.
    if (colliderId != nextcolliderinstanceId) return;

    score.OnCorrectAction();
    writingSoundScript->PlayChime();
    const NoOfPaths& path = paths[pathIndex];
    CircleCollider2D& reached = *path.pathPoints[pointIndex];
    // The first point of a stroke starts its line with two vertices, so
    // that a round dot shows where the child began.
    if (pointIndex == 0) AppendVertex(path, reached);
    // A stroke of three points thus ends with four vertices, the first two in the same place.
    AppendVertex(path, reached);
    reached.SetEnabled(false);
    if (pointIndex + 1 < path.pathPoints.size()) {
        ++pointIndex;
        MakeDue(*path.pathPoints[pointIndex]);
    } else {
        CompleteStroke();
    }
    // After the last stroke the indices have not moved, so this names the final point again; it is
    // disabled and hidden by now.
    nextcolliderinstanceId = paths[pathIndex].pathPoints[pointIndex]->gameObject->GetInstanceID();
    WritingTutorial::instance->OnRightColliderClick();
}

void CharacterFillScript::CompleteStroke() {
    // The last stroke returns without moving pathIndex, which would otherwise run past the end of
    // paths.
    if (pathIndex + 1 == paths.size()) {
        ShowStroke(pathIndex, false);
        StartRoutine(CompletionRoutine());
        ScoreManager& score = *ScoreManager::instance;
        score.StopTimer();
        score.SaveData();
        score.UpdateScore();
        return;
    }
    CharacterAnimationHandler::instance->PlayAnimation(CharacterAnimationPosition::Clapping, 0);
    SoundManager::Instance->PlayClapAudio();
    // Kept because pathIndex moves on before the finished stroke is hidden.
    const size_t finished = pathIndex;
    ShowStroke(finished + 1, true);
    paths[finished + 1].pathPoints[0]->SetEnabled(true);
    pathIndex = finished + 1;
    pointIndex = 0;
    ShowStroke(finished, false); // its line stays drawn
}

std::vector<Vector3> CharacterFillScript::GetCurrentLineEndPoints() const {
    std::vector<Vector3> positions;
    // These are the objects' own positions, without the collider offset that AppendVertex adds.
    for (const CircleCollider2D* point : paths[pathIndex].pathPoints)
        positions.push_back(point->transform().Position());
    return positions;
}

// Counted from its start, the praise comes at 1 s, the clap and the next button at 2.25 s and the
// last particles at 3.45 s. The halo takes 2 s, so it is still growing when the praise sounds and
// is due at full size before the button appears.
Routine CharacterFillScript::CompletionRoutine() {
    WritingObjectHandler& controller = *WritingObjectHandler::instance;
    GamePlayView& playView = *UIManager::instance->gamePlayView;
    controller.TutorialStatusSetter(false);
    controller.PlayCurrentCharacterLetterSound();
    playView.HaloEffectHandler(haloTime, true);
    co_await Wait(1);

    SoundManager::Instance->MakeSound(SoundTypeList::GoodJob);
    SoundManager::Instance->PlayParticle();
    co_await Wait(1.25);

    SoundManager::Instance->PlayClapAudio();
    playView.NextButtonStatusChange(true);
    controller.LevelDrawn();
    controller.UpdateWritingAlphabetIndex();
    co_await Wait(1.2);

    CharacterAnimationHandler::instance->PlayParticle();
}
